// The message handler against a real store: send failures become alerts with their command code, a
// request is logged before any send, and replies change what their command says.
#include <QLocalServer>
#include <QUuid>

#include "edition/HlvInfo.h"
#include "model/InterbankSecrets.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/telephony/LoopbackSmsService.h"
#include "protocol/CommandTranslator.h"
#include "tests/support/StoreWriteLock.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/transport/TransportFixture.h"

namespace
{

// Every log line written while alive.
QStringList* capturedLines = nullptr;
// Qt takes a plain function as its message handler, so the lines reach the live LogCapture through
// the global pointer. The message type and the context are dropped; the tests look at the text
// alone.
void capture(QtMsgType, const QMessageLogContext&, const QString& line)
{
    // The pointer is null before the constructor body of LogCapture has run; a line logged then is
    // dropped instead of being written through a null pointer.
    if (capturedLines)
        capturedLines->append(line);
}
// Swaps the process-wide Qt message handler for its own lifetime. There is one global pointer, so
// keep to one instance at a time: the end of an inner one would null the pointer and an outer one
// would collect nothing more. The previous handler is not called meanwhile, so captured lines do
// not show up in the normal log output.
struct LogCapture {
    LogCapture() : previous(qInstallMessageHandler(capture)) { capturedLines = &lines; }
    ~LogCapture()
    {
        // The old handler goes back first; after that no new line is sent to the list, which is
        // destroyed right after this body.
        qInstallMessageHandler(previous);
        capturedLines = nullptr;
    }
    QString all() const { return lines.join(QLatin1Char('\n')); }
    QStringList lines;
    QtMessageHandler previous;
};

// A fresh UUID, written as 32 hex digits, makes a name that no server listens on. The same helper
// serves as a unique name for a gateway that a test starts itself, so parallel runs do not meet.
QString noGateway()
{
    return QStringLiteral("halvora-none-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Adds to the transport fixture a bank that speaks for the other side and a handler whose SMS
// service is connected to no gateway. The handler is given no web starter, so a test of the web
// road builds its own MessageHandler with a lambda in that place and keeps the navigator of the
// fixture.
class MessageHandlerTest : public TransportFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so the handler and the SMS service
        // exist only while the fixture's application and store do.
        TransportFixture::SetUp();
        sms = std::make_unique<LoopbackSmsService>(noGateway());
        handler = std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
    }
    void TearDown() override
    {
        // The handler was given a raw pointer to the SMS service, so it has to go before the
        // service does.
        handler.reset();
        sms.reset();
        TransportFixture::TearDown();
    }

    // A reply to a logged request, as the bank would send it before any key exchange.
    QString replyTo(const CommandRequestInfo& r, int result, const QString& response)
    {
        // The reply repeats the tracking code of the request, which is what the handler matches
        // against the log. A test that wants the reply accepted must therefore have logged the
        // request, by a send or by logRequest.
        return bank.encodeReply(QStringLiteral("phone"), BankCodec::replyFields(r.trackingCode(), result, response,
                                                                                QStringLiteral("20261219101500")));
    }
    // Writes the log entry without sending, so no send failure adds an alert of its own. A failed
    // ASSERT leaves this helper only; the calling test records the failure and runs on.
    void logRequest(const CommandRequestInfo& r) { ASSERT_TRUE(LogBC(app()).logRequest(r)); }

    // Built together with the fixture object, before SetUp runs, so bankSettings() cannot rest on
    // anything that SetUp prepares.
    TestBank bank{bankSettings()};
    std::unique_ptr<LoopbackSmsService> sms;
    std::unique_ptr<MessageHandler> handler;
};

// One call of errorSendingMessage and the dictionary key of the text it must show.
struct FailureRow {
    int code;
    bool timeout;
    const char* key;
};

TEST_F(MessageHandlerTest, everySendFailureBecomesItsAlertWithTheCommandCode)
{
    // The timeout flag outranks the code: 500 with the flag gives the timeout text, 500 without it
    // the text for 500. Codes with no text of their own, such as 418, 0 and -2, fall to the
    // general connection error, while -1 means data that could not be used.
    const FailureRow rows[] = {
        {0, true, "CONNECTION_TIME_OUT_ERROR_MESSAGE"}, {500, true, "CONNECTION_TIME_OUT_ERROR_MESSAGE"},
        {401, false, "CONNECTION_401_ERROR_MESSAGE"},   {403, false, "CONNECTION_403_ERROR_MESSAGE"},
        {404, false, "CONNECTION_404_ERROR_MESSAGE"},   {407, false, "CONNECTION_407_ERROR_MESSAGE"},
        {408, false, "CONNECTION_408_ERROR_MESSAGE"},   {450, false, "CONNECTION_450_ERROR_MESSAGE"},
        {500, false, "CONNECTION_500_ERROR_MESSAGE"},   {502, false, "CONNECTION_502_ERROR_MESSAGE"},
        {503, false, "CONNECTION_503_ERROR_MESSAGE"},   {504, false, "CONNECTION_504_ERROR_MESSAGE"},
        {509, false, "CONNECTION_509_ERROR_MESSAGE"},   {511, false, "CONNECTION_511_ERROR_MESSAGE"},
        {598, false, "CONNECTION_598_ERROR_MESSAGE"},   {599, false, "CONNECTION_599_ERROR_MESSAGE"},
        {418, false, "CONNECTION_ERROR_MESSAGE"},       {0, false, "CONNECTION_ERROR_MESSAGE"},
        {-2, false, "CONNECTION_ERROR_MESSAGE"},        {-1, false, "CONNECTION_DATA_INVALID"},
    };
    CommandTranslator names(TranslatorContext::of(app(), QString()), nullptr);
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.code << " timeout " << row.timeout);
        // Emptied for each row, so the size check below proves exactly one alert per failure and
        // not a sum over the rows.
        navigator.alerts.clear();
        handler->errorSendingMessage(CommandCode::balance, row.code, row.timeout);
        ASSERT_EQ(navigator.alerts.size(), 1);
        const RecordingNavigator::Alert& alert = navigator.alerts.constFirst();
        // Without this check a key missing from the dictionary could compare equal, empty text
        // against empty text, and the row would pass with a blank alert.
        EXPECT_FALSE(text(row.key).isEmpty());
        EXPECT_EQ(alert.message, text(row.key));
        EXPECT_EQ(alert.title, names.getCommandNameWithCommand(CommandCode::balance));
        EXPECT_EQ(alert.button, text("TITLE_OK"));
        EXPECT_EQ(alert.commandCode, CommandCode::balance);
    }
}

TEST_F(MessageHandlerTest, transfersHaveABlankTitleAndOnlyActivationAlertsLeadBackToTheConfirmScreen)
{
    // Each row is sent through the same timeout, so the rows differ only in the title and in where
    // the alert's button leads.
    struct Row {
        quint8 command;
        bool blankTitle;
        bool backToConfirm;
    };
    const Row rows[] = {{CommandCode::fundrequest, true, false},
                        {CommandCode::fundrequestverify, true, false},
                        {CommandCode::KeyExchange, false, true},
                        {CommandCode::ActivationKeyExchange, false, true},
                        {CommandCode::balance, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.command));
        navigator.alerts.clear();
        navigator.moves.clear();
        handler->errorSendingMessage(row.command, 0, true);
        ASSERT_EQ(navigator.alerts.size(), 1);
        // The blank title is a single space, not an empty string; a change to an empty title would
        // fail here.
        EXPECT_EQ(navigator.alerts.constFirst().title == QLatin1String(" "), row.blankTitle);
        // The way back hangs on the alert's button: nothing moves while the alert is up, and
        // dismissing it makes the move.
        EXPECT_TRUE(navigator.moves.isEmpty());
        navigator.dismissAlert();
        EXPECT_EQ(navigator.moveList(),
                  row.backToConfirm ? QStringList{QStringLiteral("back:ConfirmSendViewController")} : QStringList{});
    }
}

TEST_F(MessageHandlerTest, aRefusedSmsLeavesTheRequestLoggedAndWaiting)
{
    // No gateway listening: the service refuses.
    const CommandRequestInfo balance =
        cardRequest(CommandCode::balance, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
    // True says that the request was logged and taken on, not that it was delivered: the refusal
    // comes afterwards as an alert. The value is false when the log entry cannot be written.
    EXPECT_TRUE(handler->sendCommand(balance));
    // Looked at before the event loop has run, so the entry was written ahead of any answer from
    // the SMS service.
    EXPECT_TRUE(waiting(balance.trackingCode()));
    // The service reports its refusal through the event loop, so the loop has to turn before the
    // alert exists. The missing centre number further down is found inside sendCommand itself, and
    // there no waiting is needed.
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); }));
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
    EXPECT_EQ(navigator.alerts.constFirst().commandCode, CommandCode::balance);

    // No active centre number: refused at once, logged all the same.
    clearCentres();
    navigator.alerts.clear();
    const CommandRequestInfo again = request(CommandCode::KeyExchange);
    handler->sendCommand(again);
    ASSERT_EQ(navigator.alerts.size(), 1);
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_NO_SMS_CENTER_MESSAGE"));
    EXPECT_TRUE(waiting(again.trackingCode()));
}

TEST_F(MessageHandlerTest, anEmptyCommandMessageIsNeverSent)
{
    // A gateway that really listens and a service that is really connected: with a dead line the
    // empty list of sent messages at the end would prove nothing.
    SmsGatewayServer gateway(centreNumber(), centreNumber(), nullptr);
    const QString name = noGateway();
    ASSERT_TRUE(gateway.listen(name));
    LoopbackSmsService connected(name);
    ASSERT_TRUE(connected.connectToGateway());
    MessageHandler viaGateway(app(), navigator, &connected, nullptr);

    for (const QString& sendType : {QStringLiteral("sms"), QStringLiteral("webService")}) {
        SCOPED_TRACE(sendType.toStdString());
        setSendType(sendType);
        navigator.alerts.clear();
        CommandRequestInfo silent = request(CommandCode::balance);
        silent.setEncrypt(false); // builds no message
        bool webStarted = false;
        // The starter would report success if it were called, so a wrongly started call shows up
        // as webStarted and not as a connection error that looks like the expected one.
        MessageHandler web(app(), navigator, &connected,
                           [&](ReceivedMessageHandlerProtocol&, const MessageHandler::WebCall&) {
                               webStarted = true;
                               return true;
                           });
        (sendType == QLatin1String("sms") ? viaGateway : web).sendCommand(silent);
        // The result is not checked here; if the wait runs out, the size check on the next line
        // fails.
        RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); });
        ASSERT_EQ(navigator.alerts.size(), 1);
        EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
        EXPECT_FALSE(webStarted);
        EXPECT_TRUE(waiting(silent.trackingCode()));
    }
    // A message on its way needs turns of the event loop to reach the gateway. The loop is run
    // empty first, so that the check below does not pass merely by being early.
    RecordingNavigator::drain();
    EXPECT_TRUE(gateway.sent().isEmpty());
}

TEST_F(MessageHandlerTest, aWebServiceSendStartsOneTurnLaterWithTheCallsFields)
{
    setSendType(QStringLiteral("webService"));
    {
        UserBC users(app());
        users.getUserInfo()->setUrl(QStringLiteral("127.0.0.1:4443"));
        ASSERT_TRUE(users.saveCurrentContext());
    }
    QList<MessageHandler::WebCall> calls;
    // The value the starter returns. It is captured by reference, so the second half of the test
    // can make the same handler's call fail to start.
    bool start = true;
    MessageHandler web(appWithWebAddress(QStringLiteral("127.0.0.1:4443")), navigator, nullptr,
                       [&](ReceivedMessageHandlerProtocol& to, const MessageHandler::WebCall& call) {
                           // The starter is handed the handler itself as the receiver of the
                           // answer. The lambda names web inside web's own initialiser, which
                           // works because it is called on a send, when web is complete.
                           EXPECT_EQ(&to, static_cast<ReceivedMessageHandlerProtocol*>(&web));
                           calls.append(call);
                           return start;
                       });
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    web.sendCommand(exchange);
    EXPECT_TRUE(calls.isEmpty()); // not yet: the next turn of the loop starts it
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !calls.isEmpty(); }));
    EXPECT_EQ(calls.constFirst().url, QStringLiteral("127.0.0.1:4443"));
    EXPECT_EQ(calls.constFirst().receiverNumber, centreNumber());
    EXPECT_EQ(calls.constFirst().command, CommandCode::KeyExchange);
    // The message is built a second time for the comparison, so this also relies on
    // getRequestedString giving the same text for the same request and key.
    EXPECT_EQ(calls.constFirst().message, exchange.getRequestedString(app()));
    EXPECT_TRUE(navigator.alerts.isEmpty());

    // A call that cannot start is a connection failure.
    start = false;
    web.sendCommand(request(CommandCode::KeyExchange));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); }));
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
}

// Without a road to the bank the alert names what is missing, in the user's language, and the log says
// which; the request stays logged, nothing is sent, and an activation's alert leads back to its
// confirmation as any send failure does.
TEST_F(MessageHandlerTest, withoutARoadTheAlertNamesTheMissingNumberOrAddress)
{
    // Only the edition name and the URL scheme are changed; the ciphers and the other settings
    // stay those of the build under test.
    EditionSettings tarvinHttps = settings();
    tarvinHttps.edition = QStringLiteral("tarvin");
    tarvinHttps.urlScheme = QStringLiteral("https");
    EditionSettings tarvinHttp = tarvinHttps;
    tarvinHttp.urlScheme = QStringLiteral("http");
    const EditionSettings own = settings();
    // The build's edition on a scheme it has an address in (tarvin and kestrin have none over https).
    EditionSettings ownRoad = own;
    // An empty full URL means that the edition has no address for that scheme. The row without a
    // centre number expects its call to start, so it needs a scheme that works.
    if (HlvInfo::getFullPathURL(QStringLiteral("127.0.0.1"), ownRoad).isEmpty())
        ownRoad.urlScheme = QStringLiteral("http");
    // The edition is held as a pointer to one of the settings objects above, which must outlive
    // the loops.
    struct Row {
        const char* name;
        const char* sendType;
        int centres; // 0 none, 1 one inactive, 2 one active
        const char* url;
        const EditionSettings* edition;
        const char* key; // nullptr: the call starts
        const char* logged;
    };
    const Row rows[] = {
        {"sms, no centre number", "sms", 0, "127.0.0.1", &own, "CONNECTION_NO_SMS_CENTER_MESSAGE",
         "no active SMS-centre number"},
        {"sms, an inactive one only", "sms", 1, "127.0.0.1", &own, "CONNECTION_NO_SMS_CENTER_MESSAGE",
         "no active SMS-centre number"},
        {"web, nothing stored", "webService", 2, "", &own, "CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE",
         "no web-service address stored"},
        {"web, blanks stored", "webService", 2, "  ", &own, "CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE",
         "no web-service address stored"},
        {"web, tarvin over https", "webService", 2, "127.0.0.1", &tarvinHttps,
         "CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE", "no https web-service address in this edition"},
        {"web, tarvin over http", "webService", 2, "127.0.0.1", &tarvinHttp, nullptr, ""},
        {"web, no centre number", "webService", 0, "127.0.0.1", &ownRoad, nullptr, ""},
    };
    // The language is the one stored for the user. Running every row in both shows that the alert
    // follows that setting.
    for (const char* language : {"en_US", "fa_IR"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " " + language);
            // Rows share one store, so the centre numbers of the row before are removed first;
            // otherwise a row with 0 centres would find an active one.
            clearCentres();
            if (row.centres > 0)
                addCentre(centreNumber(), row.centres == 2);
            setSendType(QLatin1String(row.sendType));
            {
                UserBC users(app());
                users.getUserInfo()->setUrl(QLatin1String(row.url));
                users.getUserInfo()->setLanguage(QLatin1String(language));
                ASSERT_TRUE(users.saveCurrentContext());
            }
            navigator.alerts.clear();
            navigator.moves.clear();
            int started = 0;
            MessageHandler web(appWith(*row.edition), navigator, sms.get(),
                               [&](ReceivedMessageHandlerProtocol&, const MessageHandler::WebCall&) {
                                   ++started;
                                   return true;
                               });
            const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
            // Starts just before the send, so the lines belong to this row alone, and ends with
            // the iteration, also through the continue below. Captured lines are not printed,
            // which is why the check further down prints them when it fails.
            LogCapture log;
            web.sendCommand(exchange);
            // Stops at whichever comes first, an alert or a started call, so rows that succeed do
            // not wait for an alert that will not come.
            RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty() || started > 0; });
            // These rows have no text key, and the checks below read it, so the row has to end
            // here.
            if (!row.key) {
                EXPECT_EQ(started, 1);
                EXPECT_TRUE(navigator.alerts.isEmpty());
                continue;
            }
            EXPECT_EQ(started, 0);
            ASSERT_EQ(navigator.alerts.size(), 1);
            const QString message = text(row.key, QLatin1String(language));
            EXPECT_FALSE(message.isEmpty());
            EXPECT_NE(message, QLatin1String(row.key)) << "a text of its own in the dictionary";
            // The general connection error would pass the checks above but would not tell the user
            // what is missing.
            EXPECT_NE(message, text("CONNECTION_ERROR_MESSAGE", QLatin1String(language)));
            EXPECT_EQ(navigator.alerts.constFirst().message, message);
            EXPECT_TRUE(log.all().contains(QLatin1String(row.logged))) << log.all().toStdString();
            EXPECT_TRUE(waiting(exchange.trackingCode()));
            navigator.dismissAlert();
            // Every row sends a key exchange, an activation command, so each alert has to lead
            // back to the confirmation.
            EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("back:ConfirmSendViewController")});
        }
    }
    // Inside the loops both sides come from the same dictionary call, so an untranslated text
    // would pass there. This shows that the two languages really have different texts.
    EXPECT_NE(text("CONNECTION_NO_SMS_CENTER_MESSAGE", QStringLiteral("fa_IR")),
              text("CONNECTION_NO_SMS_CENTER_MESSAGE", QStringLiteral("en_US")));
}

// A request whose log entry cannot be written is not sent, by either road: its reply would match
// nothing. The user is told in the language of the screens, an activation's alert leads back to its
// confirmation, and nothing of the request turns up in the log later. Once the store takes writes
// again, the next request goes out, and it is the only one the bank got.
TEST_F(MessageHandlerTest, aRequestWhoseLogEntryCannotBeWrittenIsNotSent)
{
    const QString host = QStringLiteral("127.0.0.1:4443");
    SmsGatewayServer gateway(centreNumber(), centreNumber(), nullptr);
    const QString name = noGateway();
    ASSERT_TRUE(gateway.listen(name));
    LoopbackSmsService connected(name);
    ASSERT_TRUE(connected.connectToGateway());
    QList<MessageHandler::WebCall> calls;
    // One handler serves all the rows, so anything it kept of a refused request could turn up in
    // the send that follows.
    MessageHandler both(appWithWebAddress(host), navigator, &connected,
                        [&](ReceivedMessageHandlerProtocol&, const MessageHandler::WebCall& call) {
                            calls.append(call);
                            return true;
                        });
    struct Row {
        const char* sendType;
        const char* language;
        quint8 command;
    };
    // Each road appears with both languages, and with one activation command and one plain balance
    // command.
    const Row rows[] = {
        {"sms", "en_US", CommandCode::balance},
        {"sms", "fa_IR", CommandCode::KeyExchange},
        {"webService", "en_US", CommandCode::ActivationKeyExchange},
        {"webService", "fa_IR", CommandCode::balance},
    };
    const char* const key = "REQUEST_NOT_LOGGED_MESSAGE";
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sendType) + " " + row.language + " " + std::to_string(row.command));
        // Hides the fixture's member of the same name for the rest of the loop body.
        const bool sms = QLatin1String(row.sendType) == QLatin1String("sms");
        setSendType(QLatin1String(row.sendType));
        {
            UserBC users(app());
            users.getUserInfo()->setUrl(host);
            users.getUserInfo()->setLanguage(QLatin1String(row.language));
            ASSERT_TRUE(users.saveCurrentContext());
        }
        navigator.alerts.clear();
        navigator.moves.clear();
        // The gateway and the call list pile up over the rows, so each row counts from where it
        // started.
        const int smsBefore = gateway.sent().size();
        const int callsBefore = calls.size();
        const CommandRequestInfo unlogged =
            cardRequest(row.command, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
        {
            // Holds the store's write lock so that writing the log entry fails, and gives it back
            // at the end of this block. The user settings are saved before it and the second
            // request is sent after it, since both need to write.
            StoreWriteLock lock(context());
            ASSERT_TRUE(lock.locked());
            EXPECT_FALSE(both.sendCommand(unlogged));
            EXPECT_EQ(fatalCount, 1) << "the store reports its own failure too";
            // Set back to zero so that the next row again expects exactly one store failure.
            fatalCount = 0;
        }
        // The alert is there without a turn of the event loop: the refusal happens inside
        // sendCommand.
        ASSERT_EQ(navigator.alerts.size(), 1);
        const QString message = text(key, QLatin1String(row.language));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_NE(message, QLatin1String(key)) << "a text of its own in the dictionary";
        EXPECT_EQ(navigator.alerts.constFirst().message, message);
        EXPECT_EQ(navigator.alerts.constFirst().button, text("TITLE_OK", QLatin1String(row.language)));
        EXPECT_EQ(navigator.alerts.constFirst().commandCode, row.command);
        navigator.dismissAlert();
        const bool activation =
            row.command == CommandCode::KeyExchange || row.command == CommandCode::ActivationKeyExchange;
        EXPECT_EQ(navigator.moveList(),
                  activation ? QStringList{QStringLiteral("back:ConfirmSendViewController")} : QStringList{});
        // The next save writes nothing of the refused request.
        setSendType(QLatin1String(row.sendType));
        // An entry still pending in the store's context would have been written by the save just
        // above, once the lock was gone, and would be found here.
        EXPECT_FALSE(logged(unlogged.trackingCode()));

        navigator.alerts.clear();
        const CommandRequestInfo next = request(row.command);
        EXPECT_TRUE(both.sendCommand(next));
        EXPECT_TRUE(waiting(next.trackingCode()));
        if (sms) {
            ASSERT_TRUE(RecordingNavigator::runUntil([&] { return gateway.sent().size() > smsBefore; }));
            // Exactly one more than before: had the refused request been queued and sent along
            // with this one, the count would be two higher.
            ASSERT_EQ(gateway.sent().size(), smsBefore + 1);
            EXPECT_EQ(gateway.sent().constLast().text, next.getRequestedString(app()));
        } else {
            ASSERT_TRUE(RecordingNavigator::runUntil([&] { return calls.size() > callsBefore; }));
            ASSERT_EQ(calls.size(), callsBefore + 1);
            EXPECT_EQ(calls.constLast().message, next.getRequestedString(app()));
        }
        EXPECT_TRUE(navigator.alerts.isEmpty());
    }
    // As the rows compare against the dictionary itself, equal texts in both languages would go
    // unnoticed without this line.
    EXPECT_NE(text(key, QStringLiteral("fa_IR")), text(key, QStringLiteral("en_US")));
}

TEST(SmsCenterSender, prefixesAreNormalisedAndAnEmptyCentreMatchesNobody)
{
    // The forms +98300000001, 0098300000001, 98300000001 and 300000001 are taken as one number,
    // whichever side has the prefix. The last row is one digit short after its prefix, 30000000
    // against 300000001, so a partial match is not enough. Two empty strings are equal and still
    // do not match, so a missing centre number accepts no sender.
    struct Row {
        const char* sender;
        const char* centre;
        bool matches;
    } rows[] = {
        {"+98300000001", "300000001", true},
        {"0098300000001", "300000001", true},
        {"0098300000001", "+98300000001", true},
        {"+98300000001", "0098300000001", true},
        {"300000001", "300000001", true},
        {"300000002", "300000001", false},
        {"+98300000001", "", false},
        {"", "", false},
        {"", "300000001", false},
        {"98300000001", "+98300000001", true},
        {"+9830000000", "300000001", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MessageHandler::isFromSmsCenter(QLatin1String(row.sender), QLatin1String(row.centre)), row.matches)
            << row.sender << " / " << row.centre;
}

TEST_F(MessageHandlerTest, aReplyMatchingNoRequestIsReportedAsInvalidData)
{
    // Built but not logged, so its tracking code leads to no entry.
    const CommandRequestInfo neverLogged = request(CommandCode::balance);
    handler->processMsg(replyTo(neverLogged, 10, QStringLiteral("100")), QString(), 0);
    ASSERT_EQ(navigator.alerts.size(), 1);
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_DATA_INVALID"));
    // With no entry there is no command to name, so the title is blank.
    EXPECT_TRUE(navigator.alerts.constFirst().title.trimmed().isEmpty());
    EXPECT_TRUE(navigator.moves.isEmpty());
}

TEST_F(MessageHandlerTest, activationRepliesMoveTheFlowOnOrBack)
{
    // What the bank answers and the exact list of moves that must follow, in order.
    struct Row {
        quint8 command;
        int result;
        QString response;
        QStringList moves;
        const char* alertKey; // nullptr: no alert
    };
    // The reply has a different form for each cipher: a key text, an ampersand and two hex strings
    // parted by # in an AES build, otherwise two base64 strings of 16 bytes each joined by an
    // ampersand.
    const QString goodKeys =
        aesBuild() ? QStringLiteral("NEWKEYTEXT12345&00112233445566778899AABBCCDDEEFF#FFEEDDCCBBAA99887766554433221100")
                   : QString::fromLatin1(QByteArray(16, 'k').toBase64() + '&' + QByteArray(16, 'm').toBase64());
    const QString edition = HlvInfo::getBankName(app().settings);
    const QString sendTypeBack = edition == QLatin1String("welkarin") || edition == QLatin1String("kestrin")
                                     ? QStringLiteral("back:WKChooseSMSSendTypeViewController")
                                     : QStringLiteral("back:ChooseSMSSendTypeViewController");
    // Result 10 alone is not enough to move on: the activation answer "1~09121234567" is accepted,
    // while "1", without its second field, sends the user back with an alert. A plain refusal such
    // as 11 or 12 raises no alert, because the response screen shows it.
    const Row rows[] = {
        {CommandCode::KeyExchange,
         10,
         goodKeys,
         {QStringLiteral("replace:CommandListViewController"), QStringLiteral("present:ResponseViewController")},
         nullptr},
        {CommandCode::KeyExchange,
         11,
         QString(),
         {QStringLiteral("back:GetMobileNumberViewController"), QStringLiteral("present:ResponseViewController")},
         nullptr},
        // Key material that cannot be used: the user is told, and the flow leaves the wait screen.
        {CommandCode::KeyExchange,
         10,
         QStringLiteral("not-a-key"),
         {QStringLiteral("back:GetMobileNumberViewController")},
         "CONNECTION_ERROR_MESSAGE"},
        {CommandCode::ActivationKeyExchange,
         10,
         QStringLiteral("1~09121234567"),
         {QStringLiteral("replace:SwitchExitViewController"), QStringLiteral("present:ResponseViewController")},
         nullptr},
        {CommandCode::ActivationKeyExchange,
         12,
         QString(),
         {sendTypeBack, QStringLiteral("present:ResponseViewController")},
         nullptr},
        {CommandCode::ActivationKeyExchange, 10, QStringLiteral("1"), {sendTypeBack}, "CONNECTION_ERROR_MESSAGE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.command) << " result " << row.result << " "
                                        << row.response.toStdString());
        navigator.moves.clear();
        navigator.alerts.clear();
        // Joining both getters lets one comparison serve either cipher, whichever of the two keys
        // the build uses.
        const QString keyBefore = KeyBC(app()).getAesEncKey() + KeyBC(app()).getEncKey();
        const CommandRequestInfo sent = request(row.command);
        logRequest(sent);
        handler->processMsg(replyTo(sent, row.result, row.response), QString(), 0);
        EXPECT_EQ(navigator.moveList(), row.moves);
        ASSERT_EQ(navigator.alerts.size(), row.alertKey ? 1 : 0);
        if (row.alertKey) {
            EXPECT_EQ(navigator.alerts.constFirst().message, text(row.alertKey));
            // Already back in the flow: the alert's button moves nothing further.
            navigator.dismissAlert();
            // Unlike the alert of a failed send, this one has no move tied to its button; a second
            // way back would take the user one step too far.
            EXPECT_EQ(navigator.moveList(), row.moves);
            // Key material that was turned down must leave the stored key as it was, or later
            // messages could not be read.
            EXPECT_EQ(KeyBC(app()).getAesEncKey() + KeyBC(app()).getEncKey(), keyBefore);
        }
        // Only the accepted key exchange changes the key. The bank object goes on enciphering with
        // its default keys, so the new key must be removed or the replies of the rows that follow
        // could not be read.
        if (row.command == CommandCode::KeyExchange && row.result == 10 && !row.alertKey) {
            EXPECT_NE(KeyBC(app()).getAesEncKey() + KeyBC(app()).getEncKey(), keyBefore);
            // Back to the default key for the next rows.
            KeyBC keys(app());
            for (const KeyInfoPtr& k : keys.keyInfoList())
                keys.managedObjectContext()->remove(k);
            // The removal has to be saved before the next KeyBC is built, since building it is
            // what puts the default key record back when none is there.
            ASSERT_TRUE(keys.saveCurrentContext());
            KeyBC fresh(app());
        }
        // A response screen must be given the entry of the request just answered, not one left
        // from an earlier row, which is in the same log.
        if (!row.moves.isEmpty() && row.moves.constLast().startsWith(QLatin1String("present"))) {
            ASSERT_TRUE(navigator.moves.constLast().logInfo);
            EXPECT_EQ(navigator.moves.constLast().logInfo->trackingCode(), sent.trackingCode());
        }
    }
}

TEST_F(MessageHandlerTest, smsCentreNumbersFromAReplyAreDigitsOnlyAndNeverTwice)
{
    // Stored with its country prefix and inactive. The reply names the same number as 300000077,
    // so it must be seen as a duplicate and must not become active.
    addCentre(QStringLiteral("98300000077"), false);
    const CommandRequestInfo sent = request(CommandCode::updatephonessuccess);
    logRequest(sent);
    handler->processMsg(replyTo(sent, 11, QStringLiteral("300000077##300000088#30000x099#+300000066#300000055")),
                        QString(), 0);
    QStringList numbers;
    // An active number gets a star, so one list comparison covers the numbers, their order and
    // their state. Of the six pieces between the # signs, the duplicate, the empty one, the one
    // with a letter and the one with a plus sign are dropped; 300000088 and 300000055 are added at
    // the end, inactive.
    for (const SmsCenterPhoneInfoPtr& record : SmsCenterPhoneBC(app()).smsCenterList())
        numbers.append(record->centerNumber() + (record->isActive() ? QStringLiteral("*") : QString()));
    EXPECT_EQ(numbers, (QStringList{centreNumber() + QStringLiteral("*"), QStringLiteral("98300000077"),
                                    QStringLiteral("300000088"), QStringLiteral("300000055")}));
}

TEST_F(MessageHandlerTest, aBillInquiryReplyOpensTheBillPaymentOrIsShownAsAFailure)
{
    const bool sorbel = HlvInfo::getBankName(app().settings) == QLatin1String("sorbel");
    const CommandRequestInfo shortOne = request(CommandCode::BillPaymentVerify, 8, QStringLiteral("1234#5678#"));
    logRequest(shortOne);
    // Two fields where a full answer has four.
    handler->processMsg(replyTo(shortOne, 10, QStringLiteral("J1~2000")), QString(), 0);
    if (!sorbel) {
        // Elsewhere a short inquiry reply breaks off: the user is told, nothing is prepared.
        EXPECT_TRUE(navigator.moves.isEmpty());
        ASSERT_EQ(navigator.alerts.size(), 1);
        EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
        return; // the full reply's line positions are the sorbel layout's
    }
    EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("present:ResponseViewController")});
    // Command 0 means that no payment was prepared, so the response screen has nothing to go on
    // with.
    EXPECT_EQ(navigator.moves.constLast().request->command(), 0);

    navigator.moves.clear();
    const CommandRequestInfo full = request(CommandCode::BillPaymentVerify, 8, QStringLiteral("1234#5678#"));
    logRequest(full);
    handler->processMsg(replyTo(full, 10, QStringLiteral("J1~2000~3~T9")), QString(), 0);
    ASSERT_EQ(navigator.moveList(), QStringList{QStringLiteral("push:ConfirmSendViewController")});
    // A reference into the recorded moves, valid only until the list is next changed or cleared.
    const CommandRequestInfo& payment = *navigator.moves.constLast().request;
    EXPECT_EQ(payment.command(), CommandCode::billrequest);
    // The payment begins with the parameters of the inquiry, taken over unchanged, so it is for
    // the bill that was asked about.
    EXPECT_TRUE(payment.parameters().startsWith(QStringLiteral("1234#5678#")));
    EXPECT_EQ(payment.getParametersArray().size(), 5);
    EXPECT_EQ(payment.getInformationsArray().size(), 4);
}

TEST_F(MessageHandlerTest, aPushedMessageIsLoggedAsANewRequestAndShown)
{
    // The client has no request under this tracking code. For an ordinary reply that would be
    // invalid data; a push command makes its own log entry instead.
    const QString push = bank.pushMessage(QStringLiteral("phone"), CommandCode::purchasepush,
                                          QStringLiteral("176634100012345"), QStringLiteral("Shop~12000"));
    handler->processMsg(push, QString(), 0);
    EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("present:ResponseViewController")});
    const LogInfoPtr entry = logged(QStringLiteral("176634100012345"));
    ASSERT_TRUE(entry);
    // The push is given no result of its own, yet its entry reads as 10, the result that stands
    // for success in the other tests.
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(entry)->result(), 10);
}

} // namespace

TEST_F(MessageHandlerTest, anInterbankInquiryKeepsItsCardSecretsInMemoryForItsTransferOnly)
{
    const QString otherIssuer = QStringLiteral("6219861234567890");
    // Builds destination#1500000#2#cvv2#expiry#. With the last two values blanked this becomes
    // destination#1500000#2###: the separators stay, so the places keep their positions and the
    // values can be put back later.
    auto inquiry = [this](const QString& destination, const QString& cvv2, const QString& expiry) {
        CommandRequestInfo r =
            cardRequest(CommandCode::fundrequestverify, QStringLiteral("6037991234567890"), QStringLiteral("73917391"));
        r.setDestinationType(QStringLiteral("2"));
        r.setParameters(destination + QStringLiteral("#1500000#2#") + cvv2 + QLatin1Char('#') + expiry +
                        QLatin1Char('#'));
        // The expiry is set a second time as a field of its own, and the transfer has to get that
        // one back too.
        r.setExpireDate(expiry);
        return r;
    };
    // The application's own holder, reached by the handler through the same context, so the checks
    // below see what the handler puts in and takes out.
    InterbankSecrets& held = *app().interbankSecrets;

    // Sent: the log has the places blank, memory has the secrets, the reply merges them back.
    const CommandRequestInfo sent = inquiry(otherIssuer, QStringLiteral("8642"), QStringLiteral("2911"));
    handler->sendCommand(sent);
    EXPECT_EQ(logged(sent.trackingCode())->parameters(), otherIssuer + QStringLiteral("#1500000#2###"));
    ASSERT_TRUE(held.find(sent.trackingCode()));
    navigator.alerts.clear(); // no gateway: the SMS itself was refused
    handler->processMsg(replyTo(sent, 10, QStringLiteral("ALI REZAEI")), QString(), 0);
    ASSERT_EQ(navigator.moveList(), QStringList{QStringLiteral("push:ConfirmSendViewController")});
    const CommandRequestInfo transfer = *navigator.moves.constLast().request;
    EXPECT_EQ(transfer.command(), CommandCode::fundrequest);
    // The log entry has blanks in two places, so full equality shows that the values came back
    // from memory.
    EXPECT_EQ(transfer.parameters(), sent.parameters());
    EXPECT_EQ(transfer.expireDate(), "2911");
    // Inquiry and transfer share one tracking code. That is how sending the transfer finds the
    // held secrets and drops them.
    EXPECT_EQ(transfer.trackingCode(), sent.trackingCode());
    EXPECT_EQ(handler->getCommandRequestInfo().parameters(), otherIssuer + QStringLiteral("#1500000#2###"))
        << "the handler keeps no copy of the secrets";
    // The transfer sent: nothing of the secrets is left, in memory or in the log.
    handler->sendCommand(transfer);
    EXPECT_FALSE(held.find(sent.trackingCode()));
    // The transfer was sent with the full parameters under the same code, so this shows that they
    // did not get into the entry by that way either.
    EXPECT_EQ(logged(sent.trackingCode())->parameters(), otherIssuer + QStringLiteral("#1500000#2###"));

    // A refused inquiry: its secrets go at once.
    const CommandRequestInfo refused = inquiry(otherIssuer, QStringLiteral("123"), QStringLiteral("0307"));
    handler->sendCommand(refused);
    navigator.moves.clear();
    navigator.alerts.clear();
    handler->processMsg(replyTo(refused, 55, QString()), QString(), 0);
    // Here no transfer will follow to clear them, so the refusal itself has to.
    EXPECT_FALSE(held.find(refused.trackingCode()));
    EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("present:ResponseViewController")});

    // After a restart nothing is held: a transfer to a card of another issuer fails like a reply that
    // cannot be processed; one to a card of the bank's own issuer needs no secrets and goes on.
    const CommandRequestInfo lost = inquiry(otherIssuer, QStringLiteral("8642"), QStringLiteral("2911"));
    // Logged without sendCommand, the step that puts the secrets in memory. This leaves what a
    // restart leaves: an entry in the log and nothing held.
    logRequest(lost);
    navigator.moves.clear();
    navigator.alerts.clear();
    handler->processMsg(replyTo(lost, 10, QStringLiteral("ALI REZAEI")), QString(), 0);
    if (HlvInfo::CheckIsTransferLocal(otherIssuer, app().settings)) {
        // kestrin counts every card as its own: no secrets were ever asked.
        EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("push:ConfirmSendViewController")});
    } else {
        EXPECT_TRUE(navigator.moves.isEmpty());
        ASSERT_EQ(navigator.alerts.size(), 1);
        EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
    }
    navigator.moves.clear();
    // The prefix comes from the settings, so the card counts as the bank's own in whichever
    // edition the test is built for.
    const QString ownIssuer = app().settings.ownCardIssuerPrefix + QStringLiteral("0000000001");
    // Empty values give destination#1500000#2###, the same text as the blanked form, so there is
    // nothing to put back and nothing to miss.
    const CommandRequestInfo local = inquiry(ownIssuer, QString(), QString());
    logRequest(local);
    navigator.alerts.clear();
    handler->processMsg(replyTo(local, 10, QStringLiteral("ALI REZAEI")), QString(), 0);
    EXPECT_TRUE(navigator.alerts.isEmpty());
    EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("push:ConfirmSendViewController")});
    // Covers the whole test: no secrets are left over from any of the four inquiries.
    EXPECT_TRUE(held.isEmpty());
}
