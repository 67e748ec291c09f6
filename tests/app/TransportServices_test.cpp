// The client's transport wiring on the real window: the router's sends reach the one message handler,
// SMS go out and come back through the service the telephony settings name, and web-service calls are
// made under the application context's settings with the certificates of its bundle, over real mutual
// TLS to the test bank on loopback.
#include "app/TransportServices.h"
#include "platform/net/TlsCredentials.h"
#include "platform/telephony/SmsService.h"
#include "tests/app/ClientRunFixture.h"
#include "tests/support/EventLoop.h"
#include "transport/MessageHandler.h"

#include <QSignalSpy>

namespace
{

class TransportServicesTest : public BankBySmsTest
{
protected:
    void SetUp() override
    {
        BankBySmsTest::SetUp();
        m_centre = QStringLiteral("30005555");
        m_gatewayName = QStringLiteral("halvora-wiring-") + QUuid::createUuid().toString(QUuid::Id128);
    }
    void TearDown() override
    {
        m_services.reset();
        BankBySmsTest::TearDown();
    }

    // A fresh install under these settings: the default key record, the send type, one active
    // SMS-centre number, the web-service host, and a first-run screen on the window.
    void install(EditionSettings settings, const QString& sendType, const QString& host = QString(),
                 TransportServices::CredentialsReader readCredentials = {})
    {
        m_services.reset();
        m_gateway.reset();
        test.settings = settings;
        test.newFolder();
        test.start();
        KeyBC::initForApplicationLaunching(app());
        UserBC users(app());
        users.getUserInfo()->setSendType(sendType);
        users.getUserInfo()->setUrl(host);
        ASSERT_TRUE(users.saveCurrentContext());
        storeCentre(m_centre);
        openTheBank(m_centre, m_gatewayName);
        ASSERT_FALSE(HasFatalFailure());

        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        settle();

        TransportServices::Options options;
        options.telephony.backend = TelephonySettings::Backend::loopback;
        options.telephony.gatewayName = m_gatewayName;
        if (readCredentials)
            options.readCredentials = std::move(readCredentials);
        m_services = std::make_unique<TransportServices>(app(), options);
    }

    bool onTheMainMenuWithTheResult()
    {
        return stack() && stack()->topViewController() &&
               stack()->topViewController()->className() == "CommandListViewController" &&
               stack()->presentedViewController();
    }
    bool waiting(const QString& trackingCode)
    {
        const LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber(trackingCode);
        return entry && LogBC(app()).getCommandResponseInfoByLogInfo(entry)->result() == 0;
    }
    QString text(const char* key)
    {
        return ResourceManager::getResourceName(app().texts, QLatin1String(key), QString());
    }

    QString m_gatewayName;
    std::unique_ptr<TransportServices> m_services;
};

TEST_F(TransportServicesTest, theRoutersSendsGoOutBySmsAndTheBanksReplyComesBackThroughTheObserver)
{
    install(app().settings, QStringLiteral("sms"));
    EXPECT_EQ(router().commandSender(), m_services.get());
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return m_gateway->phones().size() == 1; }));

    const CommandRequestInfo exchange = keyExchange();
    ASSERT_TRUE(router().commandSender()->sendCommand(exchange));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return onTheMainMenuWithTheResult(); }));
    ASSERT_EQ(m_bank->requests().size(), 1);
    EXPECT_EQ(m_bank->requests().constFirst().command, CommandCode::KeyExchange);
    EXPECT_EQ(m_gateway->sent().constFirst().to, m_centre);
    EXPECT_TRUE(bankKeysInstalled());
    EXPECT_FALSE(waiting(exchange.trackingCode()));

    // Gone, the services leave the router with no sender rather than a dangling one.
    m_services.reset();
    EXPECT_EQ(router().commandSender(), nullptr);
}

TEST_F(TransportServicesTest, webServiceCallsAreMadeUnderTheContextsSettings)
{
    // The build's own deployment file trusts no loopback host: only the context's settings can.
    const EditionSettings build = EditionSettings::forBuild(Bundle());
    ASSERT_FALSE(HlvInfo::GetTrustedhosts(build).contains(QStringLiteral("127.0.0.1")));
    struct Row {
        const char* name;
        QString scheme;
        QString trustedTestHost;
        bool reachesTheBank;
    };
    // Over https only sorbel has an address and trusts a configured host; over http every edition
    // has an address and no host list applies.
    const bool httpsReaches = build.is(Edition::sorbel);
    const Row rows[] = {
        {"https, loopback trusted by the context", QStringLiteral("https"), QStringLiteral("127.0.0.1"), httpsReaches},
        {"https, loopback not trusted", QStringLiteral("https"), QStringLiteral("192.0.2.10"), false},
        {"http", QStringLiteral("http"), QStringLiteral("192.0.2.10"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditionSettings settings = build;
        settings.buildType = QStringLiteral("test");
        settings.urlScheme = row.scheme;
        settings.webServiceTestHost = row.trustedTestHost;
        BankWebServer server(row.scheme == QLatin1String("https") ? BankWebServer::Options{}
                                                                  : BankWebServer::Options::plainHttp());
        ASSERT_TRUE(server.listen());
        install(settings, QStringLiteral("webService"), server.address());
        server.setHandler(
            [this](const BankWebServer::Request& call) { return m_bank->handle(call.senderNumber, call.messageBody); });

        const CommandRequestInfo exchange = keyExchange();
        ASSERT_TRUE(m_services->sendCommand(exchange));
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return onTheMainMenuWithTheResult() || lastPanel(); }));
        if (row.reachesTheBank) {
            EXPECT_EQ(lastPanel(), nullptr);
            EXPECT_TRUE(onTheMainMenuWithTheResult());
            ASSERT_EQ(server.requests().size(), 1);
            EXPECT_EQ(server.requests().constFirst().serviceNamespace, settings.webServiceNamespace);
            EXPECT_TRUE(bankKeysInstalled());
            EXPECT_TRUE(m_gateway->sent().isEmpty()) << "nothing went by SMS";
        } else {
            ASSERT_NE(lastPanel(), nullptr);
            // An edition without an https address names that; one with an address refuses the host.
            const bool noAddress = HlvInfo::getFullPathURL(QStringLiteral("127.0.0.1"), settings).isEmpty();
            EXPECT_EQ(lastPanel()->message(),
                      text(noAddress ? "CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE" : "CONNECTION_ERROR_MESSAGE"));
            EXPECT_EQ(server.connectionsAccepted(), 0) << "an untrusted host is refused before connecting";
            EXPECT_TRUE(waiting(exchange.trackingCode()));
            EXPECT_FALSE(bankKeysInstalled());
            lastPanel()->clickButton(0);
        }
        m_services.reset();
        settle();
    }
}

TEST_F(TransportServicesTest, theCertificatesAreReadOnceForTheRun)
{
    const EditionSettings build = EditionSettings::forBuild(Bundle());
    EditionSettings settings = build;
    settings.buildType = QStringLiteral("test");
    // Over https only sorbel reaches a loopback bank; elsewhere the calls go over http, which needs none.
    const bool https = build.is(Edition::sorbel);
    settings.urlScheme = https ? QStringLiteral("https") : QStringLiteral("http");
    settings.webServiceTestHost = QStringLiteral("127.0.0.1");
    BankWebServer server(https ? BankWebServer::Options{} : BankWebServer::Options::plainHttp());
    ASSERT_TRUE(server.listen());
    int reads = 0;
    install(settings, QStringLiteral("webService"), server.address(), [&] {
        ++reads;
        return TlsCredentials::fromBundle(app().bundle, app().settings.clientCertificatePassphrase);
    });
    server.setHandler(
        [this](const BankWebServer::Request& call) { return m_bank->handle(call.senderNumber, call.messageBody); });
    EXPECT_EQ(reads, 0) << "nothing is read before the first call";

    QSignalSpy received(&server, &BankWebServer::requestReceived);
    for (int call = 1; call <= 3; ++call) {
        ASSERT_TRUE(m_services->sendCommand(keyExchange()));
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return received.count() == call; }));
    }
    // Each call made its own connection, with the client certificate the server demands.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.connectionsAccepted(), 3);
    EXPECT_EQ(server.handshakeFailures(), 0);
    EXPECT_EQ(reads, https ? 1 : 0);
}

// The services end (the client quitting) while a web-service call is on its way: its answer, arriving
// after them, reaches nothing, neither the handler nor the screens it would have told.
TEST_F(TransportServicesTest, aCallStillOnItsWayWhenTheServicesEndReachesNothing)
{
    EditionSettings settings = EditionSettings::forBuild(Bundle());
    settings.buildType = QStringLiteral("test");
    const bool https = settings.is(Edition::sorbel);
    settings.urlScheme = https ? QStringLiteral("https") : QStringLiteral("http");
    settings.webServiceTestHost = QStringLiteral("127.0.0.1");
    BankWebServer server(https ? BankWebServer::Options{} : BankWebServer::Options::plainHttp());
    ASSERT_TRUE(server.listen());
    install(settings, QStringLiteral("webService"), server.address());
    server.setHandler(
        [this](const BankWebServer::Request& call) { return m_bank->handle(call.senderNumber, call.messageBody); });
    const auto shown = stack()->viewControllers();
    QSignalSpy received(&server, &BankWebServer::requestReceived);
    ASSERT_TRUE(m_services->sendCommand(keyExchange()));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return received.count() == 1; }));

    m_services.reset();
    // Time for the answer to come back, and for anything it would start.
    EventLoop::runUntil([] { return false; }, 300);
    settle();
    EXPECT_EQ(stack()->viewControllers(), shown);
    EXPECT_EQ(lastPanel(), nullptr);
}

} // namespace
