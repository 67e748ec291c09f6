// The client's transport wiring on the real window: the router's sends reach the one message handler,
// SMS go out and come back through the service the telephony settings name, and web-service calls are
// made under the application context's settings with the certificates of its bundle, over real mutual
// TLS to the test bank on loopback.
#include <QUuid>

#include "app/TransportServices.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/telephony/SmsService.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "tests/ui/ScreenTestFixture.h"
#include "transport/MessageHandler.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/FirstLoginViewController.h"

namespace
{

class TransportServicesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_gatewayName = QStringLiteral("halvora-wiring-") + QUuid::createUuid().toString(QUuid::Id128);
    }
    void TearDown() override
    {
        m_services.reset();
        settle();
        m_gateway.reset();
        EXPECT_EQ(fatalCount, 0);
        ScreenTest::TearDown();
    }

    // A fresh install under these settings: the default key record, the send type, one active
    // SMS-centre number, the web-service host, and a first-run screen on the window.
    void install(EditionSettings settings, const QString& sendType, const QString& host = QString())
    {
        m_services.reset();
        m_gateway.reset();
        test.settings = settings;
        test.newFolder();
        test.start();
        KeyBC keys = KeyBC::initForApplicationLaunching(app());
        UserBC users(app());
        users.getUserInfo()->setSendType(sendType);
        users.getUserInfo()->setUrl(host);
        ASSERT_TRUE(users.saveCurrentContext());
        SmsCenterPhoneBC numbers(app());
        SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
        centre->setCenterNumber(m_centre);
        centre->setIsActive(true);
        ASSERT_TRUE(numbers.saveCurrentContext());

        TestBank::Settings bank;
        bank.aes = HlvInfo::GetEncriptionType(settings) == aesType;
        bank.defaultAesKeyText = keys.defaultAesKeyText();
        bank.defaultTripleDesKey = settings.tripleDesKey;
        m_bank = std::make_unique<TestBank>(bank);
        m_gateway = std::make_unique<SmsGatewayServer>(
            m_centre, QStringLiteral("+98") + m_centre,
            [this](const QString& phone, const QString& text) { return m_bank->handle(phone, text); });
        ASSERT_TRUE(m_gateway->listen(m_gatewayName));

        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        settle();

        TransportServices::Options options;
        options.telephony.backend = TelephonySettings::Backend::loopback;
        options.telephony.gatewayName = m_gatewayName;
        m_services = std::make_unique<TransportServices>(app(), options);
    }

    CommandRequestInfo keyExchange()
    {
        CommandRequestInfo r;
        r.setCommand(CommandCode::KeyExchange);
        r.setType(4);
        r.setTrackingCode(LogBC(app()).getNewTrackingCode());
        return r;
    }
    bool bankKeysInstalled()
    {
        KeyBC keys = KeyBC::initForApplicationLaunching(app());
        return HlvInfo::GetEncriptionType(app().settings) == aesType ? keys.getAesEncKey() != keys.defaultAesKeyText()
                                                                     : keys.getEncKey() != keys.defaultTripleDesKeyHex();
    }
    bool onTheMainMenuWithTheResult()
    {
        return stack() && stack()->topViewController() &&
               stack()->topViewController()->className() == "CommandListViewController" &&
               stack()->presentedViewController();
    }
    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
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

    QString m_centre = QStringLiteral("30005555");
    QString m_gatewayName;
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<SmsGatewayServer> m_gateway;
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
        server.setHandler([this](const BankWebServer::Request& call) { return m_bank->handle(call.senderNumber, call.messageBody); });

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
            EXPECT_EQ(lastPanel()->message(), text("CONNECTION_ERROR_MESSAGE"));
            EXPECT_EQ(server.connectionsAccepted(), 0) << "an untrusted host is refused before connecting";
            EXPECT_TRUE(waiting(exchange.trackingCode()));
            EXPECT_FALSE(bankKeysInstalled());
            lastPanel()->clickButton(0);
        }
        m_services.reset();
        settle();
    }
}

} // namespace
