#include <functional>

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/LogBC.h"
#include "protocol/TrackingCode.h"
#include "tests/protocol/ProtocolStoreFixture.h"
#include "tests/support/StoreWriteLock.h"
#include "tests/support/bank/BankCodec.h"
#include "util/DateHelper.h"

namespace
{

const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
const QString encKeyHex = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
const QString macKeyHex = QStringLiteral("89ABCDEF0123456776543210FEDCBA98");
// Differs from both stored keys, so a message opens with one choice of key and fails with the
// other.
const QByteArray defaultKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");

EditionSettings tripleDes()
{
    EditionSettings s;
    s.edition = "sorbel";
    s.buildType = "product";
    s.version = "7.2.1.32250";
    s.cipher = "3DES";
    s.urlScheme = "https";
    s.tripleDesKey = defaultKey;
    return s;
}

EditionSettings aes()
{
    // Only the cipher word changes, so a difference between the two settings comes from the cipher
    // alone.
    EditionSettings s = tripleDes();
    s.cipher = "AES";
    return s;
}

class CommandResponseInfoTest : public ProtocolStoreFixture
{
protected:
    void SetUp() override
    {
        micros = 1766097296000010LL;
        ProtocolStoreFixture::SetUp();
        KeyBC keys(app());
        ASSERT_TRUE(keys.saveKeyWithEncKey(aesKeyText, encKeyHex, macKeyHex, aesType));
    }

    // Reads an AES reply carrying the fields.
    CommandResponseInfo read(const QString& fields)
    {
        // A failed read is noted with EXPECT because ASSERT cannot be used in a function that
        // returns a value; the test then goes on with the reply as it stands.
        CommandResponseInfo reply;
        EXPECT_TRUE(reply.initWithResponseInfo(BankCodec::encodeAesReply(fields, aesKeyText), appWith(aes()), nullptr));
        return reply;
    }
    void logRequest(const char* code, quint8 command, const char* informations)
    {
        CommandRequestInfo request;
        request.setTrackingCode(code);
        request.setCommand(command);
        request.setInformations(informations);
        // ASSERT leaves just this helper, not the test that called it, so a failed log write is
        // followed by the failures it causes.
        ASSERT_TRUE(LogBC(app()).logRequest(request));
    }
    // The reply date is compared without slashes, as eight digits.
    QString today() { return DateHelper::getCurrentShamsiDate(app().clock).remove('/'); }

    // The one clock: the reply dates and the tracking codes read it.
    std::optional<qint64>& micros = test.nowMicros;
};

} // namespace

TEST_F(CommandResponseInfoTest, AReplyTakesItsCommandFromTheLog)
{
    logRequest("176609729600001", 101, "a#b");
    // Four fields: tracking code, result, response and date. The command is not among them, which
    // is why the log entry has to exist first.
    const CommandResponseInfo reply = read("176609729600001|10|1000~2000| 14050927102040 ");
    EXPECT_EQ(reply.trackingCode(), "176609729600001");
    EXPECT_EQ(reply.result(), 10);
    EXPECT_EQ(reply.response(), "1000~2000");
    EXPECT_EQ(reply.getResponses(), QStringList({"1000", "2000"}));
    EXPECT_EQ(reply.responseDateTime(), "14050927102040"); // blanks trimmed
    EXPECT_EQ(reply.command(), 101);
    EXPECT_EQ(reply.informations(), "a#b");
    // A reply to a logged request copies command and informations from the log but creates no
    // request object of its own.
    EXPECT_EQ(reply.request(), nullptr);
    EXPECT_EQ(reply.commandParts().size(), 4);
}

// The entry a reply was matched to as it was read takes its answer, unless it is no longer the one
// the reply's tracking code names: then the entry that is, or none.
TEST_F(CommandResponseInfoTest, AReplyIsLoggedIntoTheEntryItsTrackingCodeNamesWhenLogged)
{
    struct Case {
        const char* label;
        std::function<void(CommandResponseInfo&, const LogInfoPtr& matched)> between;
        const char* loggedInto; // the tracking code of the entry that takes the answer; null for none
    };
    const Case cases[] = {
        {"as read", [](CommandResponseInfo&, const LogInfoPtr&) {}, "176609729600001"},
        {"its entry deleted since",
         [this](CommandResponseInfo&, const LogInfoPtr& matched) { context()->remove(matched); }, nullptr},
        {"its tracking code changed since",
         [](CommandResponseInfo& reply, const LogInfoPtr&) { reply.setTrackingCode("176609729600002"); },
         "176609729600002"},
        {"the entry's tracking code changed since",
         [](CommandResponseInfo&, const LogInfoPtr& matched) { matched->setTrackingCode("176609729600003"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const LogInfoPtr& entry : LogBC(app()).logInfoList())
            context()->remove(entry);
        logRequest("176609729600001", 101, "a");
        logRequest("176609729600002", 102, "b");
        CommandResponseInfo reply = read("176609729600001|10|answer|14050927102040");
        const LogInfoPtr matched = reply.matchedEntry();
        ASSERT_TRUE(matched);
        EXPECT_EQ(matched->trackingCode(), "176609729600001");
        c.between(reply, matched);

        LogBC log(app());
        const LogInfoPtr logged = log.logResponse(reply);
        EXPECT_EQ(logged != nullptr, c.loggedInto != nullptr);
        for (const LogInfoPtr& entry : log.logInfoList()) {
            const bool answered = c.loggedInto && entry->trackingCode() == QLatin1String(c.loggedInto);
            EXPECT_EQ(entry->response(), answered ? "answer" : "") << entry->trackingCode().toStdString();
            if (answered) {
                EXPECT_EQ(entry, logged);
            }
        }
        if (!c.loggedInto) {
            EXPECT_TRUE(matched->response().isEmpty());
        }
    }
}

TEST_F(CommandResponseInfoTest, FieldsThatAreMissingKeepTheirValues)
{
    struct Case {
        const char* fields;
        const char* tracking;
        int result;
        const char* response;
        bool todaysDate;
    };
    const Case cases[] = {
        {"176609729600001|10|x", "176609729600001", 10, "x", true}, // no date: today's Persian date
        {"176609729600001|10", "176609729600001", 10, "", true},
        {"176609729600001", "176609729600001", 0, "", true},
        {"176609729600001|010|x|1", "176609729600001", 10, "x", false},
        {"176609729600001|0|x|1", "176609729600001", 0, "x", false},
        {"176609729600001|255|x|1", "176609729600001", 255, "x", false},
    };
    for (const Case& c : cases) {
        const CommandResponseInfo reply = read(c.fields);
        EXPECT_EQ(reply.trackingCode(), c.tracking) << c.fields;
        EXPECT_EQ(reply.result(), c.result) << c.fields;
        EXPECT_EQ(reply.response(), c.response) << c.fields;
        if (c.todaysDate) {
            EXPECT_EQ(reply.responseDateTime(), today()) << c.fields;
            EXPECT_EQ(reply.responseDateTime().size(), 8);
        }
    }
}

TEST_F(CommandResponseInfoTest, AResultThatIsNoWholeNumberUpTo255RefusesTheReply)
{
    logRequest("176609729600001", 101, "");
    const char* results[] = {"266", "10abc", "abc",  "-1",          "1.5",  "+10",         " 10",
                             "10 ", "",      "0x0A", "99999999999", "1000", "\u06f1\u06f0"};
    for (const char* result : results) {
        for (const QString& tail :
             {QStringLiteral("|5000|14050927102040"), QStringLiteral("|5000|14050927102040|101")}) {
            const QString fields = QStringLiteral("176609729600001|") + QString::fromUtf8(result) + tail;
            CommandResponseInfo reply;
            ReplyFailure failure;
            EXPECT_FALSE(
                reply.initWithResponseInfo(BankCodec::encodeAesReply(fields, aesKeyText), appWith(aes()), &failure))
                << fields.toStdString();
            EXPECT_EQ(failure.name, "InvalidReply") << fields.toStdString();
            EXPECT_EQ(reply.trackingCode(), "") << fields.toStdString();
            EXPECT_EQ(reply.result(), 0) << fields.toStdString();
            EXPECT_EQ(reply.request(), nullptr) << fields.toStdString();
        }
    }
    // Nothing of them reached the log: the request still waits, and no pushed entry was made.
    const QList<LogInfoPtr> entries = LogBC(app()).logInfoList();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.front()->result().isEmpty());
    EXPECT_EQ(entries.front()->command(), QByteArray(1, char(101)));
}

TEST_F(CommandResponseInfoTest, ReplyToAnUnloggedCodeHasNoCommand)
{
    const CommandResponseInfo reply = read("176609729600077|10|x|14050927102040");
    EXPECT_EQ(reply.command(), 0);
    EXPECT_EQ(reply.informations(), "");
    // The reply is read all the same, but looking up an unknown code must not add an entry to the
    // log.
    EXPECT_TRUE(LogBC(app()).logInfoList().isEmpty());
}

TEST_F(CommandResponseInfoTest, AFifthFieldMakesAPush)
{
    logRequest("176609729600001", 101, "logged");
    // The fifth field, 108, is the command. It wins over the 101 in the log, and the logged
    // informations are not taken over either.
    const CommandResponseInfo reply = read("176609729600001|10|x|14050927102040|108");
    EXPECT_EQ(reply.command(), 108);
    ASSERT_TRUE(reply.request());
    EXPECT_EQ(reply.request()->command(), 108);
    EXPECT_EQ(reply.request()->trackingCode(), "176609729600001");
    EXPECT_EQ(reply.informations(), "");
    // The logged request under that code was rewritten by the pushed one.
    const LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber("176609729600001");
    ASSERT_TRUE(entry);
    // The log keeps the command as a single raw byte, not as digits.
    EXPECT_EQ(entry->command(), QByteArray(1, char(108)));
    // The pushed request keeps the tracking code it came with, so it replaces the entry under that
    // code instead of adding one.
    EXPECT_EQ(LogBC(app()).logInfoList().size(), 1);
}

// A pushed message is matched through the entry it is logged as: one that cannot be logged (no
// tracking code, or a store that takes no writes) is refused instead of read as a message of nobody's.
TEST_F(CommandResponseInfoTest, APushThatCannotBeLoggedIsRefused)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "store takes no writes" : "no tracking code");
        const QString fields =
            QLatin1String(locked ? "176609729600005" : "") + QStringLiteral("|10|x|14050927102040|108");
        CommandResponseInfo reply;
        ReplyFailure failure;
        {
            std::optional<StoreWriteLock> lock;
            if (locked) {
                ASSERT_TRUE(lock.emplace(context()).locked());
            }
            EXPECT_FALSE(
                reply.initWithResponseInfo(BankCodec::encodeAesReply(fields, aesKeyText), appWith(aes()), &failure));
            EXPECT_EQ(fatalCount, locked ? 1 : 0);
            fatalCount = 0;
        }
        EXPECT_EQ(failure.name, "LogFailed");
        EXPECT_EQ(reply.request(), nullptr);
        EXPECT_TRUE(LogBC(app()).logInfoList().isEmpty());
    }
}

TEST_F(CommandResponseInfoTest, PushedPurchases)
{
    struct Case {
        const char* response;
        bool newCode;
        int type;
        const char* parameters;
    };
    // The first response field is the sub-code. With four fields or more a push of command 116
    // gets a tracking code of its own; with three it keeps the one it came with. Sub-code 110
    // takes its first five fields as parameters and drops a sixth, and 117 takes the second field
    // alone. Unlike the result, the sub-code is not cut to eight bits, or 366 would turn into 110.
    const Case cases[] = {
        {"110~5000~merchant~terminal~ref", true, 8, "110#5000#merchant#terminal#ref"},
        {"110~5000~merchant~terminal~ref~more", true, 8, "110#5000#merchant#terminal#ref"},
        {"110~5000~merchant~terminal", true, 4, ""}, // a full purchase needs five fields
        {"117~the single field~c~d", true, 8, "the single field"},
        {"117~a~b", false, 4, ""},    // three fields: nothing is read
        {"999~a~b~c", true, 4, ""},   // another sub-code: only logged and shown
        {"366~a~b~c~d", true, 4, ""}, // no wrap-around onto 110
    };
    // The clock moves on for each case, so new tracking codes come from different moments and one
    // case does not depend on the entry of another.
    for (const Case& c : cases) {
        *micros += 1000;
        const QString fields = QStringLiteral("900000000000001|10|%1|14050927102040|116").arg(c.response);
        const CommandResponseInfo reply = read(fields);
        ASSERT_TRUE(reply.request()) << c.response;
        EXPECT_EQ(reply.command(), 116);
        EXPECT_EQ(reply.trackingCode() != "900000000000001", c.newCode) << c.response;
        // The reply, its request and the log entry must agree on the code; if one kept the old
        // code, the entry could not be found from the reply.
        EXPECT_EQ(reply.request()->trackingCode(), reply.trackingCode()) << c.response;
        EXPECT_EQ(reply.request()->type(), c.type) << c.response;
        EXPECT_EQ(reply.request()->parameters(), c.parameters) << c.response;
        // The lookup uses the code now in the reply, which proves that the entry was written after
        // the code was replaced.
        const LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber(reply.trackingCode());
        ASSERT_TRUE(entry) << c.response;
        EXPECT_EQ(entry->parameters(), c.parameters);
        EXPECT_EQ(entry->command(), QByteArray(1, char(116)));
    }
}

TEST_F(CommandResponseInfoTest, TwoPushesWithOneBankCodeBecomeTwoEntries)
{
    // The clock stands still: the second code is advanced past the first.
    const QString fields = "900000000000001|10|117~a~b~c|14050927102040|116";
    // Both messages are identical down to the tracking code. If that code were kept, the second
    // purchase would overwrite the first in the log.
    const CommandResponseInfo first = read(fields);
    const CommandResponseInfo second = read(fields);
    EXPECT_NE(first.trackingCode(), second.trackingCode());
    EXPECT_EQ(LogBC(app()).logInfoList().size(), 2);
}

TEST_F(CommandResponseInfoTest, TripleDesRepliesWithBothKeyChoices)
{
    logRequest("176609729600001", 101, "");
    const QString fields = "176609729600001|10|ok|14050927102040";
    struct Case {
        const char* label;
        QString message;
        const char* refusal; // nullptr: read
    };
    const QByteArray enc = QByteArray::fromHex(encKeyHex.toLatin1());
    const QByteArray mac = QByteArray::fromHex(macKeyHex.toLatin1());
    const Case cases[] = {
        {"stored keys", BankCodec::encodeTripleDesReply(fields, 0x09, enc, mac), nullptr},
        // The store holds the bank's keys: the key every installation ships with reads nothing.
        {"default key", BankCodec::encodeTripleDesReply(fields, 0x0A, defaultKey, defaultKey),
         "reply under the default key"},
        {"wrong MAC key", BankCodec::encodeTripleDesReply(fields, 0x09, enc, defaultKey), "key is invalid"},
        {"header says default, stored keys used", BankCodec::encodeTripleDesReply(fields, 0x08, enc, mac),
         "reply under the default key"},
    };
    for (const Case& c : cases) {
        CommandResponseInfo reply;
        ReplyFailure failure;
        EXPECT_EQ(reply.initWithResponseInfo(c.message, appWith(tripleDes()), &failure), c.refusal == nullptr)
            << c.label;
        if (!c.refusal) {
            EXPECT_EQ(reply.trackingCode(), "176609729600001") << c.label;
            EXPECT_EQ(reply.command(), 101) << c.label;
        } else {
            EXPECT_EQ(failure.name, "InvalidKey") << c.label;
            EXPECT_EQ(failure.reason, c.refusal) << c.label;
            EXPECT_EQ(reply.trackingCode(), "") << c.label;
        }
    }
}

TEST_F(CommandResponseInfoTest, TheDefaultKeyReadsAReplyOnlyWhileTheKeyRecordHoldsIt)
{
    logRequest("176609729600002", 101, "");
    const QString fields = "176609729600002|10|777|14050927102040";
    const QString underDefault = BankCodec::encodeTripleDesReply(fields, 0x00, defaultKey, defaultKey);
    const QString exchange = QString::fromLatin1(QByteArray::fromHex(encKeyHex.toLatin1()).toBase64() + '&' +
                                                 QByteArray::fromHex(macKeyHex.toLatin1()).toBase64());
    struct Row {
        const char* state;
        std::function<void(KeyBC&)> reach;
        bool read;
    };
    const Row rows[] = {
        {"before the key exchange",
         [](KeyBC& keys) {
             for (const KeyInfoPtr& record : keys.keyInfoList())
                 keys.managedObjectContext()->remove(record);
             ASSERT_TRUE(keys.saveCurrentContext());
             KeyBC fresh(keys.app()); // the default record again
         },
         true},
        {"after the key exchange", [&](KeyBC& keys) { ASSERT_TRUE(keys.saveBase64Key(exchange)); }, false},
        {"after an activation put the default key back",
         [](KeyBC& keys) { ASSERT_TRUE(keys.saveActivationKey("1", "09121234567", tripleDesType)); }, true},
        {"after a second key exchange", [&](KeyBC& keys) { ASSERT_TRUE(keys.saveBase64Key(exchange)); }, false},
    };
    const ApplicationContext& build = appWith(tripleDes());
    for (const Row& row : rows) {
        KeyBC keys(build);
        row.reach(keys);
        CommandResponseInfo reply;
        ReplyFailure failure;
        EXPECT_EQ(reply.initWithResponseInfo(underDefault, build, &failure), row.read) << row.state;
        if (row.read) {
            EXPECT_EQ(reply.trackingCode(), "176609729600002") << row.state;
            EXPECT_EQ(reply.response(), "777") << row.state;
        } else {
            EXPECT_EQ(failure.name, "InvalidKey") << row.state;
            EXPECT_EQ(reply.trackingCode(), "") << row.state;
        }
    }
}

TEST_F(CommandResponseInfoTest, AReplyReadsTheKeyRecordOnce)
{
    // Both ciphers: one read of the key record and one look-up in the log, nothing more.
    const QString fields = "176609729600009|10|ok|14050927102040";
    const QString aesMessage = BankCodec::encodeAesReply(fields, aesKeyText);
    const QString tripleDesMessage = BankCodec::encodeTripleDesReply(
        fields, 0x09, QByteArray::fromHex(encKeyHex.toLatin1()), QByteArray::fromHex(macKeyHex.toLatin1()));
    for (const auto& [message, settings] : {std::pair{aesMessage, aes()}, std::pair{tripleDesMessage, tripleDes()}}) {
        // Taken inside the loop, so neither SetUp nor the first cipher's statements are counted
        // for the second.
        const quint64 before = context()->statementsRun();
        CommandResponseInfo reply;
        ASSERT_TRUE(reply.initWithResponseInfo(message, appWith(settings), nullptr)) << settings.cipher.toStdString();
        EXPECT_EQ(reply.result(), 10) << settings.cipher.toStdString();
        // A third statement here would mean that the keys are fetched separately or the record is
        // read again along the way.
        EXPECT_EQ(context()->statementsRun() - before, 2u) << settings.cipher.toStdString();
    }
}

TEST_F(CommandResponseInfoTest, AReplyOnAStoreWithoutKeysReadsWithTheDefaultRecord)
{
    // SetUp has saved a key record, which must go first; the save makes the removal final before
    // the store is opened again.
    for (const KeyInfoPtr& record : KeyBC(app()).keyInfoList())
        context()->remove(record);
    ASSERT_TRUE(context()->save());
    // Opening the keys this way leaves an empty store empty, so the check does not itself create
    // the default record.
    ASSERT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty());

    // The default record is made and saved first, so the default key opens a reply marked as
    // enciphered with the stored keys.
    CommandResponseInfo reply;
    // The header 0x09 asks for the stored keys, of which there are none yet. The read works
    // because the record made on the way holds the default key in both places.
    ASSERT_TRUE(reply.initWithResponseInfo(
        BankCodec::encodeTripleDesReply("176609729600009|10|ok", 0x09, defaultKey, defaultKey), appWith(tripleDes()),
        nullptr));
    EXPECT_EQ(reply.trackingCode(), "176609729600009");
    const QList<KeyInfoPtr> records = KeyBC::initForApplicationLaunching(app()).keyInfoList();
    ASSERT_EQ(records.size(), 1);
    // Keys are stored as upper-case hex text, so a comparison with lower-case hex would fail.
    EXPECT_EQ(records.front()->encKey(), QString::fromLatin1(defaultKey.toHex().toUpper()));
    EXPECT_EQ(records.front()->macKey(), QString::fromLatin1(defaultKey.toHex().toUpper()));
    // The new record is already saved; reading a reply leaves no pending change for the caller to
    // write.
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CommandResponseInfoTest, MessagesThatCannotBeRead)
{
    struct Case {
        const char* label;
        QString message;
        EditionSettings settings;
        const char* failure; // nullptr: read, with empty fields
    };
    // The AES form carries no check value, so a wrong key or a cut ciphertext is not noticed as a
    // failure and reads as one empty field. The 3DES form does notice: too few bytes give
    // InvalidMessage, and enough bytes with a wrong MAC give InvalidKey. Cutting four Base64
    // characters leaves a ciphertext that is not a whole number of 16-byte blocks.
    const Case cases[] = {
        {"AES without #", "13lLZEwRQSEe", aes(), "InvalidMessage"},
        {"AES wrong key", BankCodec::encodeAesReply("1|10|x", "another key"), aes(), nullptr},
        {"AES cut", BankCodec::encodeAesReply("1|10|x", aesKeyText).chopped(4), aes(), nullptr},
        {"AES empty body", "13#", aes(), nullptr},
        {"3DES too short", "AAAA", tripleDes(), "InvalidMessage"},
        {"3DES empty", "", tripleDes(), "InvalidMessage"},
        {"3DES garbage", "not base64 at all ***", tripleDes(), "InvalidKey"},
    };
    for (const Case& c : cases) {
        CommandResponseInfo reply;
        ReplyFailure failure;
        const bool read = reply.initWithResponseInfo(c.message, appWith(c.settings), &failure);
        EXPECT_EQ(read, c.failure == nullptr) << c.label;
        if (c.failure) {
            EXPECT_EQ(failure.name, c.failure) << c.label;
        } else {
            // Splitting an empty text gives one empty part, so a caller must look at the tracking
            // code to see that nothing was read.
            EXPECT_EQ(reply.commandParts(), QStringList({""})) << c.label;
        }
        EXPECT_EQ(reply.trackingCode(), "") << c.label;
        EXPECT_EQ(reply.command(), 0) << c.label;
        // The date is set to today whether or not the message could be read, so it is no sign of
        // success.
        EXPECT_EQ(reply.responseDateTime(), today()) << c.label;
    }
    CommandResponseInfo none;
    // A null message counts as read, but it is not split, so the list of parts has no entry at
    // all. The empty 3DES message above fails instead.
    EXPECT_TRUE(none.initWithResponseInfo(QString(), appWith(aes()), nullptr));
    EXPECT_TRUE(none.commandParts().isEmpty());
    EXPECT_EQ(none.responseDateTime(), today());
}

TEST_F(CommandResponseInfoTest, RequestsBuildTheirMessageWithTheCurrentKeys)
{
    // The keys are not passed in: the request takes them from the store behind the application,
    // where SetUp saved them.
    CommandRequestInfo request;
    request.setCommand(101);
    request.setType(8);
    request.setCardNumber("6037991234567890");
    request.setPassword("1234");
    request.setTrackingCode("170000000012345");
    const auto decoded = BankCodec::decodeAesCommand(request.getRequestedString(appWith(aes())), aesKeyText);
    ASSERT_TRUE(decoded);
    // Both ciphers must wrap the same long body, with command 101 written as 65 and a last
    // separator before the empty parameters.
    EXPECT_EQ(decoded->plain, "7.2.1.32250|170000000012345|65|6037991234567890|1234|");

    QString error;
    const auto des = BankCodec::decodeTripleDesCommand(request.getRequestedString(appWith(tripleDes())),
                                                       QByteArray::fromHex(encKeyHex.toLatin1()),
                                                       QByteArray::fromHex(macKeyHex.toLatin1()), &error);
    ASSERT_TRUE(des) << error.toStdString();
    // Type 8 with bit 1, because the stored key is not the default key of these settings.
    EXPECT_EQ(des->header, 0x09);
    EXPECT_EQ(des->plain, "7.2.1.32250|170000000012345|65|6037991234567890|1234|");

    // With encryption off the method returns the empty text, not the plain body, so the card
    // number and password do not leave it in the clear.
    request.setEncrypt(false);
    EXPECT_EQ(request.getRequestedString(appWith(aes())), "");
}
