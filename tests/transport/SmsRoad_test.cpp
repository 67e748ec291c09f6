// The SMS road end to end on loopback: the client's message handler and incoming-SMS observer, the
// loopback SMS service, the test bank's gateway and the bank logic, over a real local socket and
// real ciphers of this build.
#include <QUuid>

#include "platform/telephony/LoopbackSmsService.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/transport/TransportFixture.h"
#include "transport/IncomingSmsObserver.h"

namespace
{

// Every log line written while alive.
QStringList* capturedLines = nullptr;
// qInstallMessageHandler takes a plain function, which cannot carry an object, so the lines reach
// the active LogCapture through the global pointer. They are not passed on to the previous
// handler.
void capture(QtMsgType, const QMessageLogContext&, const QString& line)
{
    if (capturedLines)
        capturedLines->append(line);
}
// Meant for one instance at a time: the destructor sets the shared pointer to null, so an outer
// capture would stop collecting once an inner one ended.
class LogCapture
{
public:
    LogCapture()
    {
        // The pointer is set before the handler is installed, and the destructor undoes the two in
        // reverse, so no line arrives while the handler is active without a list.
        capturedLines = &lines;
        previous = qInstallMessageHandler(capture);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        capturedLines = nullptr;
    }
    QString all() const { return lines.join(QLatin1Char('\n')); }
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

class SmsRoadTest : public TransportFixture
{
protected:
    void SetUp() override
    {
        TransportFixture::SetUp();
        gateway = std::make_unique<SmsGatewayServer>(
            centreNumber(), QStringLiteral("+98") + centreNumber(),
            [this](const QString& phone, const QString& text) { return bank.handle(phone, text); });
        const QString name = QStringLiteral("halvora-sms-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(gateway->listen(name));
        sms = std::make_unique<LoopbackSmsService>(name);
        ASSERT_TRUE(sms->connectToGateway());
        handler = std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
        observer = std::make_unique<IncomingSmsObserver>(
            app(), *sms, [this]() -> std::unique_ptr<ReceivedMessageHandlerProtocol> {
                ++handlersMade;
                return std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
            });
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return gateway->phones().size() == 1; }));
        phone = gateway->phones().constFirst();
    }
    void TearDown() override
    {
        observer.reset();
        handler.reset();
        sms.reset();
        gateway.reset();
        TransportFixture::TearDown();
    }

    bool presented(int count)
    {
        return navigator.moveList().count(QStringLiteral("present:ResponseViewController")) == count;
    }

    TestBank bank{bankSettings()};
    std::unique_ptr<SmsGatewayServer> gateway;
    std::unique_ptr<LoopbackSmsService> sms;
    std::unique_ptr<MessageHandler> handler;
    std::unique_ptr<IncomingSmsObserver> observer;
    QString phone;
    int handlersMade = 0;
};

TEST_F(SmsRoadTest, aKeyExchangeInstallsTheBanksKeysAndTheBalanceThatFollowsReadsOnlyUnderThem)
{
    LogCapture log;
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    handler->sendCommand(exchange);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return presented(1); }));
    EXPECT_EQ(navigator.moveList(), (QStringList{QStringLiteral("replace:CommandListViewController"),
                                                 QStringLiteral("present:ResponseViewController")}));
    ASSERT_EQ(bank.requests().size(), 1);
    EXPECT_TRUE(bank.requests().constFirst().underDefaultKey);
    const std::optional<TestBank::InstallKeys> keys = bank.keysOf(phone);
    ASSERT_TRUE(keys);
    if (aesBuild())
        EXPECT_EQ(KeyBC(app()).getAesEncKey(), keys->aesKeyText);
    else
        EXPECT_EQ(KeyBC(app()).getEncKey(), QString::fromLatin1(keys->encKey.toHex().toUpper()));
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(logged(exchange.trackingCode()))->result(), 10);

    const CommandRequestInfo balance =
        cardRequest(CommandCode::balance, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
    handler->sendCommand(balance);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return presented(2); }));
    ASSERT_EQ(bank.requests().size(), 2);
    const TestBank::Request& read = bank.requests().at(1);
    EXPECT_FALSE(read.underDefaultKey);
    EXPECT_EQ(read.command, CommandCode::balance);
    EXPECT_EQ(read.number, QStringLiteral("6037991234567890"));
    EXPECT_EQ(read.password, QStringLiteral("4321"));
    EXPECT_EQ(read.trackingCode, balance.trackingCode());
    const LogInfoPtr entry = logged(balance.trackingCode());
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(entry)->response(), QStringLiteral("1250000"));
    EXPECT_EQ(navigator.moves.constLast().logInfo->trackingCode(), balance.trackingCode());

    // The message that went out cannot be read under the default key any more.
    const QString sent = gateway->sent().constLast().text;
    if (aesBuild()) {
        // A wrong key still leaves valid padding about one time in 256, so what is checked is that the
        // default key does not give the text the bank's key gives.
        const auto underBank = BankCodec::decodeAesCommand(sent, keys->aesKeyText);
        ASSERT_TRUE(underBank);
        const auto underDefault =
            BankCodec::decodeAesCommand(sent, KeyBC::initForApplicationLaunching(app()).defaultAesKeyText());
        EXPECT_TRUE(!underDefault || underDefault->plain != underBank->plain);
    } else {
        EXPECT_FALSE(BankCodec::decodeTripleDesCommand(sent, settings().tripleDesKey, settings().tripleDesKey));
    }
    // And a reply under the default key no longer reads on the client.
    const QString stale =
        aesBuild()
            ? BankCodec::encodeAesReply(BankCodec::replyFields(balance.trackingCode(), 10, QStringLiteral("999")),
                                        KeyBC::initForApplicationLaunching(app()).defaultAesKeyText())
            : BankCodec::encodeTripleDesReply(BankCodec::replyFields(balance.trackingCode(), 10, QStringLiteral("999")),
                                              0x05, settings().tripleDesKey, settings().tripleDesKey);
    navigator.alerts.clear();
    gateway->deliver(phone, QStringLiteral("+98") + centreNumber(), stale);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade == 3; }));
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(logged(balance.trackingCode()))->response(),
              QStringLiteral("1250000"));
    EXPECT_TRUE(presented(2));

    // Neither the client nor the test bank wrote a secret to the log on the way.
    ASSERT_FALSE(log.lines.isEmpty());
    for (const QString& secret :
         {QStringLiteral("4321"), QStringLiteral("6037991234567890"), keys->aesKeyText,
          QString::fromLatin1(keys->encKey.toHex().toUpper()), QString::fromLatin1(keys->macKey.toHex().toUpper()),
          KeyBC(app()).defaultAesKeyText()}) {
        if (!secret.isEmpty()) {
            EXPECT_FALSE(log.all().contains(secret)) << secret.toStdString();
        }
    }
}

TEST_F(SmsRoadTest, anSmsFromAnotherSenderIsLeftAlone)
{
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    // Keeps the bank's answer at the gateway, so the request is still waiting when the message
    // from the other sender comes in. A held count of 1 also shows that the bank has already
    // handled the exchange.
    gateway->setHoldReplies(true);
    handler->sendCommand(exchange);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return gateway->heldReplies() == 1; }));
    ASSERT_FALSE(gateway->sent().isEmpty());
    // Encoded for this client's phone and tracking code, so the sender's number is what sets it
    // apart from an acceptable reply.
    const QString reply = bank.encodeReply(phone, BankCodec::replyFields(exchange.trackingCode(), 11, QString()));

    // The bank's very reply, from a number that is not the active centre.
    gateway->deliver(phone, QStringLiteral("+98300000999"), reply);
    EXPECT_EQ(handlersMade, 0);
    EXPECT_TRUE(navigator.moves.isEmpty());
    EXPECT_TRUE(waiting(exchange.trackingCode()));

    // From the centre (with its country prefix) it is taken.
    gateway->releaseReplies();
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return presented(1); }));
    // Both messages have been delivered by now, so a count of 1 also confirms that the first one
    // made no handler.
    EXPECT_EQ(handlersMade, 1);
}

TEST_F(SmsRoadTest, onlyTheCentreNumberItselfCountsAsTheBankWhateverItsPrefix)
{
    const QString centre = centreNumber();
    // Numbers that merely end in the centre's digits belong to someone else.
    const QStringList strangers{QStringLiteral("+98777") + centre, QStringLiteral("0098777") + centre,
                                QStringLiteral("777") + centre, QStringLiteral("+1") + centre,
                                QStringLiteral("00") + centre};
    // The centre itself, written in each of the forms a phone network shows it in.
    const QStringList bank{QStringLiteral("+98") + centre, QStringLiteral("0098") + centre,
                           QStringLiteral("98") + centre, QStringLiteral("0") + centre, centre};
    int taken = 0;
    for (const QString& from : bank) {
        SCOPED_TRACE(from.toStdString());
        for (const QString& stranger : strangers)
            ASSERT_TRUE(gateway->deliver(phone, stranger, QStringLiteral("not a reply")));
        ASSERT_TRUE(gateway->deliver(phone, from, QStringLiteral("not a reply")));
        // Messages arrive in the order sent, so once the bank's is handled the strangers' were heard.
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade > taken; }));
        RecordingNavigator::drain();
        EXPECT_EQ(handlersMade, ++taken) << "no message from a stranger was taken";
    }
}

TEST_F(SmsRoadTest, aGatewayThatIsGoneRefusesTheSendAndTheRequestWaits)
{
    // Ends the connection under a client that is already set up; draining the events lets the
    // client notice before it tries to send.
    gateway.reset();
    RecordingNavigator::drain();
    const CommandRequestInfo balance =
        cardRequest(CommandCode::balance, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
    handler->sendCommand(balance);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); }));
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
    EXPECT_EQ(navigator.alerts.constFirst().commandCode, CommandCode::balance);
    // A failed send leaves the logged request waiting; the alert does not close it.
    EXPECT_TRUE(waiting(balance.trackingCode()));
}

} // namespace
