// A client whose network module cannot be found or loaded: every web-service send and every loopback
// SMS send fails with the reason, as a connection that cannot be made does; nothing crashes and
// nothing is reported as sent. (Nothing in this program loads the module, so each test meets the
// folder it names.)
#include "platform/net/UrlConnection.h"
#include "platform/telephony/LoopbackSmsService.h"
#include "tests/support/BrokenModule.h"
#include "tests/support/EventLoop.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestCertificates.h"
#include "transport/HalvoraServiceProxy.h"
#include "transport/ReceivedMessageHandlerProtocol.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace
{

// Checks three senders against each broken module: a bare connection, the web-service proxy and
// the loopback SMS service. Each test looks for the failure at the sender, and the proxy and SMS
// tests also run a real server that must stay unreached. Failures may arrive through the event
// loop, so the tests let it run before their last checks. This handler takes the message handler's
// place and records what the proxy reports, in order.
class RecordingHandler : public ReceivedMessageHandlerProtocol
{
public:
    QList<int> failures;
    int replies = 0;
    void processMsg(const QString&, const QString&, std::uint8_t) override { ++replies; }
    void errorSendingMessage(std::uint8_t, int httpErrorCode, bool) override { failures.append(httpErrorCode); }
};

class WithoutNetworkModule : public ::testing::TestWithParam<BrokenModule>
{
protected:
    // A member, so the folder stands from before the test body makes a sender until the test ends.
    BrokenModulesFolder m_modules{QStringLiteral("libhalvora_net.so"), GetParam()};
};

TEST_P(WithoutNetworkModule, AConnectionDoesNotStartAndSaysWhy)
{
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    // One counter serves all three signals, connected before start() so that an early one counts
    // too.
    int events = 0;
    QObject::connect(&connection, &UrlConnection::didFinishLoading, [&] { ++events; });
    QObject::connect(&connection, &UrlConnection::didFailWithError, [&] { ++events; });
    QObject::connect(&connection, &UrlConnection::didReceiveResponse, [&] { ++events; });
    QString reason;
    EXPECT_FALSE(connection.start(QUrl(QStringLiteral("https://127.0.0.1:1/x")), {}, "<x/>", &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("no network module"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QLatin1String(GetParam().reason))) << reason.toStdString();
    EXPECT_FALSE(connection.isOpen());
    // Runs what is still queued, so a signal posted late would be counted before the check for
    // zero.
    EventLoop::drain();
    EXPECT_EQ(events, 0);
}

TEST_P(WithoutNetworkModule, AWebServiceSendFailsAsAFailedConnection)
{
    // A real bank listens: without the module it is never reached.
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    // Filled by hand rather than from the build, so these values are the same whichever edition is
    // built.
    EditionSettings settings;
    settings.edition = QStringLiteral("sorbel");
    settings.buildType = QStringLiteral("test");
    settings.version = QStringLiteral("7.2.1.32250");
    settings.cipher = QStringLiteral("AES");
    settings.webServiceProductionHost = QStringLiteral("mobile.bank.invalid");
    settings.clientCertificatePassphrase = TestCertificates::passphrase();
    settings.urlScheme = QStringLiteral("https");
    settings.webServiceTestHost = QStringLiteral("127.0.0.1");
    settings.webServiceNamespace = QStringLiteral("http://test.invalid/halvora/");
    RecordingHandler handler;
    // The proxy is given a plain pointer to `handler`; declared after it, the proxy is destroyed
    // first.
    HalvoraServiceProxy proxy(&handler, server.address(), QStringLiteral("09120000001"), QStringLiteral("300000001"),
                              101, {std::chrono::seconds(20), settings, TestCertificates::clientCredentials()});
    proxy.SendSMS(QStringLiteral("message"));
    EXPECT_TRUE(handler.failures.isEmpty()) << "reported from the event loop, not from inside the send";
    // The 5-second wait is shorter than the proxy's 20-second limit, so a mere time-out could not
    // satisfy it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handler.failures.isEmpty(); }, 5000));
    // Comparing the whole list also shows that the failure has been reported just once.
    EXPECT_EQ(handler.failures, QList<int>{ReceivedMessageHandlerProtocol::connectionFailed});
    EXPECT_EQ(handler.replies, 0);
    ASSERT_TRUE(proxy.getException().has_value());
    EXPECT_TRUE(proxy.getException()->contains(QLatin1String("no network module")))
        << proxy.getException()->toStdString();
    EXPECT_TRUE(proxy.isStopped());
    EXPECT_EQ(server.connectionsAccepted(), 0);
}

TEST_P(WithoutNetworkModule, AnSmsIsNotAcceptedAndTheGatewayIsNeverReached)
{
    SmsGatewayServer gateway(QStringLiteral("3000"), QStringLiteral("+983000"),
                             [](const QString&, const QString&) { return std::optional<QString>(); });
    // A fresh name for each test keeps runs at the same time from meeting on one gateway.
    const QString name = QStringLiteral("halvora-nomodule-") + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(gateway.listen(name));
    LoopbackSmsService sms(name);
    EXPECT_FALSE(sms.connectToGateway());
    // Empty until the callback runs, which tells "no answer yet" from the answer false.
    std::optional<bool> accepted;
    sms.sendSms(QStringLiteral("3000"), QStringLiteral("text"), [&](bool ok) { accepted = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.has_value(); }, 5000));
    EXPECT_FALSE(*accepted);
    // Gives the gateway a chance to take in anything sent before its lists are read.
    EventLoop::drain();
    EXPECT_TRUE(gateway.phones().isEmpty());
    EXPECT_TRUE(gateway.sent().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modules, WithoutNetworkModule, brokenModules(), brokenModuleName);

} // namespace
