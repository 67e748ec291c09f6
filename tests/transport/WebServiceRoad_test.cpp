// The web-service road end to end on loopback: the message handler starts a real DirectNotify call
// through the web-service proxy over mutual TLS to the test bank's HTTPS server, whose bank logic
// answers with this build's cipher.
#include "tests/support/bank/BankCodec.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/TestCertificates.h"
#include "tests/transport/TransportFixture.h"
#include "transport/HalvoraServiceProxy.h"

namespace
{

using Answer = BankWebServer::Answer;

// Runs two tests over one route: a send on `handler` calls back into this fixture, which makes a
// proxy for that call, and the server passes what arrives to `bank`. The outcome comes back
// through the event loop and is read from the navigator, the log and the records of server and
// bank. The callback reads `timeout` and `proxySettings` at each send, so a test can change them
// between sends. SetUp needs the server listening before its address is stored or handed on.
class WebServiceRoadTest : public TransportFixture
{
protected:
    void SetUp() override
    {
        TransportFixture::SetUp();
        server.setHandler(
            [this](const BankWebServer::Request& call) { return bank.handle(call.senderNumber, call.messageBody); });
        ASSERT_TRUE(server.listen());
        setSendType(QStringLiteral("webService"));
        UserBC users(app());
        users.getUserInfo()->setUrl(server.address());
        ASSERT_TRUE(users.saveCurrentContext());

        // The sorbel edition's road over HTTPS to a test host on loopback, with the test certificates.
        proxySettings = settings();
        // The copy keeps the build's other values and changes these four. It is separate from the
        // handler's own settings, which appWithWebAddress may have put on http.
        proxySettings.edition = QStringLiteral("sorbel");
        proxySettings.buildType = QStringLiteral("test");
        proxySettings.urlScheme = QStringLiteral("https");
        proxySettings.webServiceTestHost = QStringLiteral("127.0.0.1");
        handler = std::make_unique<MessageHandler>(
            appWithWebAddress(server.address()), navigator, nullptr,
            [this](ReceivedMessageHandlerProtocol& to, const MessageHandler::WebCall& call) {
                HalvoraServiceProxy::Options options{timeout, proxySettings, TestCertificates::clientCredentials()};
                auto* proxy = new HalvoraServiceProxy(&to, call.url, call.senderNumber, call.receiverNumber,
                                                      call.command, options);
                // Nothing here keeps the proxy, so it is deleted through the event loop once it
                // reports that it stopped. The connection is made before SendSMS so that no stop
                // can be missed.
                QObject::connect(proxy, &HalvoraServiceProxy::stopped, proxy, &QObject::deleteLater);
                proxy->SendSMS(call.message);
                return true;
            });
    }

    TestBank bank{bankSettings()};
    BankWebServer server;
    EditionSettings proxySettings;
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
    // Declared last and so destroyed first, while the members its callback uses through `this`
    // still exist.
    std::unique_ptr<MessageHandler> handler;
};

TEST_F(WebServiceRoadTest, aKeyExchangeInstallsTheBanksKeysAndTheBalanceThatFollowsReadsOnlyUnderThem)
{
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    handler->sendCommand(exchange);
    // The exchange makes two moves and the balance adds one; moves are not cleared in between, so
    // the later wait is for three.
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return navigator.moves.size() == 2; }));
    EXPECT_EQ(navigator.moveList(), (QStringList{QStringLiteral("replace:CommandListViewController"),
                                                 QStringLiteral("present:ResponseViewController")}));
    const std::optional<TestBank::InstallKeys> keys = bank.keysOf(QString());
    ASSERT_TRUE(keys);
    // AES keys are compared as text; the Triple DES key is bytes at the bank and upper-case hex in
    // the store, so bytes 0x0A 0xFF would read 0AFF.
    if (aesBuild())
        EXPECT_EQ(KeyBC(app()).getAesEncKey(), keys->aesKeyText);
    else
        EXPECT_EQ(KeyBC(app()).getEncKey(), QString::fromLatin1(keys->encKey.toHex().toUpper()));

    const CommandRequestInfo balance =
        cardRequest(CommandCode::balance, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
    handler->sendCommand(balance);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return navigator.moves.size() == 3; }));
    EXPECT_TRUE(navigator.alerts.isEmpty());
    ASSERT_EQ(bank.requests().size(), 2);
    // Entry 0 is the exchange and entry 1 the balance, which must already be under the new keys.
    EXPECT_FALSE(bank.requests().at(1).underDefaultKey);
    EXPECT_EQ(bank.requests().at(1).password, QStringLiteral("4321"));
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(logged(balance.trackingCode()))->response(),
              QStringLiteral("1250000"));
    const QString sent = server.requests().constLast().messageBody;
    if (aesBuild()) {
        // A wrong key still leaves valid padding about one time in 256, so what is checked is that the
        // default key does not give the text the bank's key gives.
        const auto underBank = BankCodec::decodeAesCommand(sent, keys->aesKeyText);
        ASSERT_TRUE(underBank);
        const auto underDefault = BankCodec::decodeAesCommand(sent, KeyBC(app()).defaultAesKeyText());
        EXPECT_TRUE(!underDefault || underDefault->plain != underBank->plain);
    } else {
        EXPECT_FALSE(BankCodec::decodeTripleDesCommand(sent, settings().tripleDesKey, settings().tripleDesKey));
    }
    // The web call still carries the active SMS-centre number stored by the base set-up.
    EXPECT_EQ(server.requests().constLast().receiverNumber, centreNumber());
}

TEST_F(WebServiceRoadTest, eachReportOfTheProxyBecomesItsAlertAndTheRequestWaits)
{
    struct Row {
        const char* name;
        Answer answer;
        std::chrono::milliseconds timeout;
        const char* key;
    };
    const std::chrono::milliseconds normal = std::chrono::seconds(20);
    // 418 has no message of its own here and falls to the general one. Only the held answer gets a
    // short limit, 150 ms, so the client gives up before the answer is released. The filler is 1
    // << 20 = 1,048,576 bytes, sixteen times 64 KiB (65,536).
    const Row rows[] = {
        {"404", Answer::withStatus(404), normal, "CONNECTION_404_ERROR_MESSAGE"},
        {"503", Answer::withStatus(503), normal, "CONNECTION_503_ERROR_MESSAGE"},
        {"418", Answer::withStatus(418), normal, "CONNECTION_ERROR_MESSAGE"},
        {"200 without the result", Answer::withBody("<soap:Envelope/>"), normal, "CONNECTION_ERROR_MESSAGE"},
        {"closed", Answer::closing(), normal, "CONNECTION_ERROR_MESSAGE"},
        {"time-out", Answer::held(), std::chrono::milliseconds(150), "CONNECTION_TIME_OUT_ERROR_MESSAGE"},
        {"an answer over 64 KiB", Answer::filler(1 << 20, false), normal, "CONNECTION_DATA_INVALID"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The wait below ends at the first alert, so one left from the row before would end it at
        // once and be checked instead.
        navigator.alerts.clear();
        timeout = row.timeout;
        server.enqueue(row.answer);
        const CommandRequestInfo balance = request(CommandCode::balance);
        handler->sendCommand(balance);
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); }));
        EXPECT_EQ(navigator.alerts.constFirst().message, text(row.key));
        EXPECT_EQ(navigator.alerts.constFirst().commandCode, CommandCode::balance);
        EXPECT_TRUE(waiting(balance.trackingCode()));
        server.releaseHeld();
    }
    // Moves are not cleared between rows, so this one check covers the whole table.
    EXPECT_TRUE(navigator.moves.isEmpty());
}

} // namespace
