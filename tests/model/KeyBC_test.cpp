/*
 * Checks how the key record of the store is created, replaced, activated, cached and written to
 * disk. Two ways of making a KeyBC matter throughout: the plain constructor puts a default record
 * into an empty store, while initForApplicationLaunching leaves the store as it finds it, so the
 * checks read through the second. Replies go in through saveAesKey or saveBase64Key, the results
 * are compared as KeyTexts, and reopen() then separates what reached the file from what was merely
 * in memory. The last tests close the store and search the file itself for clear keys and numbers.
 */
#include "tests/support/AppFixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include <sqlite3.h>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "model/KeyBC.h"
#include "model/LaunchChoice.h"
#include "model/UserBC.h"

namespace
{

class KeyBCTest : public AppFixture
{
protected:
    // A member, because it needs the fixture's app() and reopen(). A failing ASSERT inside it
    // leaves this function but not the caller's loop, so the remaining builds still run.
    void expectDefaultRecordOnceAndLaunchingInsertsNothing();
};

// Base64 and upper-case hex of two 16-byte keys (printf ... | base64, printf ... | xxd -p -u).
const char* const encBase64 = "SGFsdm9yYS1FTkMta2V5IQ=="; // "Halvora-ENC-key!"
// Sixteen bytes give 24 Base64 characters and 32 hex digits. Upper case matters, since the stored
// text is compared with this one case-sensitively.
const char* const encHex = "48616C766F72612D454E432D6B657921";
const char* const macBase64 = "SGFsdm9yYS1NQUMta2V5Pw=="; // "Halvora-MAC-key?"
const char* const macHex = "48616C766F72612D4D41432D6B65793F";

// The expected values are brace lists in this field order. With five fields of the same type,
// swapping two of them would still compile and silently compare the wrong texts.
struct KeyTexts {
    QString aes, enc, mac, mobile, deviceId;
};

KeyTexts current(const ApplicationContext& app)
{
    // The launching form is used so that taking a snapshot never inserts the default record; a
    // snapshot of an empty store must not change what the test goes on to count.
    KeyBC keys = KeyBC::initForApplicationLaunching(app);
    return {keys.getAesEncKey(), keys.getEncKey(), keys.getMacKey(), keys.getMobileNumber(), keys.getDeviceId()};
}

// EXPECT rather than ASSERT, so one call reports each differing field. A null QString equals an
// empty one, which lets callers write QString() or "" for a missing value.
void expectSame(const KeyTexts& got, const KeyTexts& expected, const char* name)
{
    EXPECT_EQ(got.aes, expected.aes) << name;
    EXPECT_EQ(got.enc, expected.enc) << name;
    EXPECT_EQ(got.mac, expected.mac) << name;
    EXPECT_EQ(got.mobile, expected.mobile) << name;
    EXPECT_EQ(got.deviceId, expected.deviceId) << name;
}

// The default record is the build's cipher's: AES (sorbel, the one edition with a default AES key)
// or 3DES (every edition), whatever edition this suite is built for.
TEST_F(KeyBCTest, DefaultRecordIsInsertedOnceAndLaunchingInsertsNothing)
{
    const struct {
        Edition edition;
        const char* cipher;
    } builds[] = {{Edition::sorbel, "AES"},
                  {Edition::sorbel, "3DES"},
                  {Edition::tarvin, "3DES"},
                  {Edition::welkarin, "3DES"},
                  {Edition::kestrin, "3DES"}};
    for (const auto& b : builds) {
        // The checks sit in another function, so without this trace a failure there would not tell
        // which build it belongs to.
        SCOPED_TRACE(std::string(traitsOf(b.edition).name) + " " + b.cipher);
        // The settings come first, then an empty folder, then the start: each build has to begin
        // with a store that holds no key record of the build before it.
        test.settings = TestApplication::buildOf(b.edition, QLatin1String(b.cipher));
        test.newFolder();
        test.start();
        expectDefaultRecordOnceAndLaunchingInsertsNothing();
    }
}

void KeyBCTest::expectDefaultRecordOnceAndLaunchingInsertsNothing()
{
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty());
    EXPECT_EQ(LaunchChoice::firstScreen(app()), LaunchChoice::FirstScreen::LanguageSelection);
    // Reopening shows that the empty list above was also the state of the file, not just of the
    // context.
    reopen();
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty()) << "nothing was written";

    // The first constructor inserts the default record and the second has to find it. Two records
    // here would mean that each construction adds one.
    KeyBC first(app());
    KeyBC second(app());
    const auto records = second.keyInfoList();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]->keyInfoId(), 1);
    EXPECT_FALSE(records[0]->actKey());
    // An AES default fills the AES, encryption and MAC keys with one and the same text. A 3DES
    // default leaves the AES key empty and uses its hex text for the other two. Neither has a
    // mobile number or device identifier yet.
    if (HlvInfo::GetEncriptionType(app().settings) == aesType) {
        // A build without a default AES key gives an empty text here, which the length check below
        // turns into a failure.
        const QString aesDefault = HlvInfo::GetDefaultAESkey(app().settings).value_or(QString());
        EXPECT_EQ(aesDefault.size(), 15);
        expectSame(current(app()), {aesDefault, aesDefault, aesDefault, QString(), QString()}, "default record");
    } else {
        // 32 hex digits stand for a 16-byte key, the length of two-key 3DES.
        const QString tripleDesDefault = QString::fromLatin1(app().settings.tripleDesKey.toHex().toUpper());
        EXPECT_EQ(tripleDesDefault.size(), 32);
        expectSame(current(app()), {QString(), tripleDesDefault, tripleDesDefault, QString(), QString()},
                   "default record");
    }

    // A store that holds only the default record (password set, never activated) starts at login.
    reopen();
    EXPECT_EQ(LaunchChoice::firstScreen(app()), LaunchChoice::FirstScreen::Login);
    EXPECT_EQ(KeyBC(app()).keyInfoList().size(), 1);
}

TEST_F(KeyBCTest, LaunchChoiceOfAStoreThatDoesNotOpenIsTheFirstRun)
{
    // Closed first, so that the file is not overwritten under an open connection.
    test.store().close();
    {
        // The block ends the life of the QFile, which flushes and closes it before the store opens
        // the same path again.
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 7 characters times 300 make 2100 bytes, none of them a valid SQLite header.
        file.write(QByteArray("damaged").repeated(300));
    }
    context(); // opens the file again
    EXPECT_EQ(LaunchChoice::firstScreen(app()), LaunchChoice::FirstScreen::LanguageSelection);
    EXPECT_EQ(fatalCount, 1);
    // The same decision on a bare list: no record means first run, and a single record is enough
    // for login even when none of its fields has been set.
    EXPECT_EQ(LaunchChoice::firstScreenFor({}), LaunchChoice::FirstScreen::LanguageSelection);
    EXPECT_EQ(LaunchChoice::firstScreenFor({std::make_shared<KeyInfo>()}), LaunchChoice::FirstScreen::Login);
}

TEST_F(KeyBCTest, AesKeyExchangeReplacesEveryRecordByOne)
{
    KeyBC keys(app());
    // This call adds a record beside the default one instead of replacing it, which gives the two
    // records that the exchange must reduce to one.
    ASSERT_TRUE(keys.saveKeyWithEncKey("old-aes", "old-enc", "old-mac", aesType)); // a second record, as after a fault
    ASSERT_EQ(keys.keyInfoList().size(), 2);

    // The form is AES key, "&", encryption key, "#", MAC key, then optionally "&" and a mobile
    // number. A number of blanks alone counts as none.
    const struct {
        const char* reply;
        const char* mobile;
    } valid[] = {
        {"BANKAES&BANKENC#BANKMAC", ""},
        {"BANKAES&BANKENC#BANKMAC&09121234567", "09121234567"},
        {"BANKAES&BANKENC#BANKMAC&   ", ""},
    };
    // The cases share one store and their order matters: the third follows the one that stored
    // 09121234567, so its empty number proves that the old number goes with the old record.
    for (const auto& v : valid) {
        ASSERT_TRUE(keys.saveAesKey(QLatin1String(v.reply))) << v.reply;
        const auto records = keys.keyInfoList();
        ASSERT_EQ(records.size(), 1) << v.reply;
        EXPECT_FALSE(records[0]->actKey());
        expectSame(current(app()), {"BANKAES", "BANKENC", "BANKMAC", QLatin1String(v.mobile), deviceId}, v.reply);
    }
    reopen();
    ASSERT_EQ(KeyBC(app()).keyInfoList().size(), 1);
    // The mobile number is empty because the last reply of the loop carried a blank one.
    expectSame(current(app()), {"BANKAES", "BANKENC", "BANKMAC", "", deviceId}, "after reopen");
}

// Every message reads the key records: the store keeps them between messages (the context keeps only
// records someone holds), so a reply does not read them from the file and open their keys again; a key
// exchange is still seen at once, and only the key records are kept.
TEST_F(KeyBCTest, TheKeyRecordsStayInMemoryBetweenMessagesAndAKeyExchangeIsSeenAtOnce)
{
    KeyBC keys(app());
    // A raw pointer on purpose: holding the shared pointer would itself keep the record in memory
    // and the check would prove nothing. After the exchange below it serves for comparing
    // addresses and must not be dereferenced.
    const KeyInfo* first = KeyBC::currentKeyRecordWithDefault(app()).get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KeyBC::currentKeyRecordWithDefault(app()).get(), first) << "the same record, not read again";
    EXPECT_EQ(KeyBC::initForApplicationLaunching(app()).getEncKey(), first->encKey());
    EXPECT_EQ(app().store.managedObjectContext()->recordsInMemory(), 1u);

    ASSERT_TRUE(keys.saveAesKey(QStringLiteral("NEWAES&NEWENC#NEWMAC")));
    const KeyInfoPtr replaced = KeyBC::currentKeyRecordWithDefault(app());
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced.get(), first);
    EXPECT_EQ(replaced->aesKey(), QStringLiteral("NEWAES"));
    EXPECT_EQ(KeyBC::initForApplicationLaunching(app()).getMacKey(), QStringLiteral("NEWMAC"));
    EXPECT_EQ(app().store.managedObjectContext()->recordsInMemory(), 1u) << "the replaced record is let go";
}

TEST_F(KeyBCTest, MalformedKeyExchangeChangesNothingAndReportsFailure)
{
    KeyBC keys(app());
    // A good exchange with a mobile number comes first, so that each of the compared fields has a
    // value that a bad reply could damage.
    ASSERT_TRUE(keys.saveAesKey(QStringLiteral("GOODAES&GOODENC#GOODMAC&09120000000")));
    const KeyTexts before = current(app());
    // Equal texts alone would not reveal a record that was deleted and written again with the same
    // content; the identifier helps to show that.
    const qint32 idBefore = keys.keyInfoList()[0]->keyInfoId();
    const char* aesReplies[] = {
        "",                        // nothing
        "BANKAES",                 // no second field
        "BANKAES&BANKENC",         // no "#"
        "&BANKENC#BANKMAC",        // empty AES key
        "BANKAES&#BANKMAC",        // empty encryption key
        "BANKAES&BANKENC#",        // empty MAC key
        "   &BANKENC#BANKMAC&0912" // blank AES key
    };
    // Compared after each reply, not once at the end, so that the failure names the reply that
    // changed something.
    for (const char* r : aesReplies) {
        EXPECT_FALSE(keys.saveAesKey(QLatin1String(r))) << r;
        expectSame(current(app()), before, r);
    }
    // The 3DES form separates its Base64 fields with "&", and each key must decode to exactly 16
    // bytes. One good key does not help: where the second is bad, the first must not be stored
    // either.
    const QString base64Replies[] = {
        QString(),
        QLatin1String(encBase64),                               // one field
        QStringLiteral("c2hvcnQ=&") + QLatin1String(macBase64), // 5-byte key
        QLatin1String(encBase64) + QStringLiteral("&!!!!"),     // not Base64
        QLatin1String(encBase64) + QStringLiteral("&") + QLatin1String(encBase64) + QStringLiteral("AAAA"), // 19 bytes
    };
    for (const QString& r : base64Replies) {
        EXPECT_FALSE(keys.saveBase64Key(r)) << r.toStdString();
        expectSame(current(app()), before, "3DES form");
    }
    ASSERT_EQ(keys.keyInfoList().size(), 1);
    EXPECT_EQ(keys.keyInfoList()[0]->keyInfoId(), idBefore);
    reopen();
    expectSame(current(app()), before, "after reopen");
}

TEST_F(KeyBCTest, TripleDesKeyExchangeStoresUpperCaseHexAndWorksOnAnEmptyStore)
{
    // The plain constructor would insert the default record, and the store would no longer be
    // empty when the exchange arrives.
    KeyBC keys = KeyBC::initForApplicationLaunching(app());
    ASSERT_TRUE(keys.keyInfoList().isEmpty());
    const QString reply = QLatin1String(encBase64) + "&" + QLatin1String(macBase64) + "&09121234567";
    ASSERT_TRUE(keys.saveBase64Key(reply));
    reopen();
    ASSERT_EQ(KeyBC::initForApplicationLaunching(app()).keyInfoList().size(), 1);
    // The reply carries Base64, but the getters return upper-case hex: 24 characters in, 32 out.
    // The AES key stays empty in this form.
    expectSame(current(app()), {"", QLatin1String(encHex), QLatin1String(macHex), "09121234567", deviceId}, "3DES");
}

TEST_F(KeyBCTest, DeviceIdentifierFallsBackToTheSettingsRecordWhenTheDeviceGivesNone)
{
    KeyBC keys(app());
    // An empty value stands for a device that gives no identifier; the fixture's deviceId is what
    // the code under test sees as the device's own.
    deviceId.clear();
    EXPECT_EQ(keys.createDeviceId(QStringLiteral("GIVEN")), QStringLiteral("GIVEN"));
    EXPECT_EQ(keys.createDeviceId(QString()), UserBC(app()).getUserInfo()->rePass());
    // Without a device identifier the passed text is stored. Once the device gives DEVICE-B, the
    // same call stores that and ignores the argument.
    EXPECT_TRUE(keys.saveDeviceId(QStringLiteral("PASSWORD-DIGEST")));
    EXPECT_EQ(keys.getDeviceId(), QStringLiteral("PASSWORD-DIGEST"));
    deviceId = QStringLiteral("DEVICE-B");
    EXPECT_TRUE(keys.saveDeviceId(QStringLiteral("PASSWORD-DIGEST")));
    EXPECT_EQ(keys.getDeviceId(), QStringLiteral("DEVICE-B"));
    // The key exchange binds the device it completed on.
    deviceId = QStringLiteral("DEVICE-C");
    // One character per key is the shortest reply that still has each required field.
    ASSERT_TRUE(keys.saveAesKey(QStringLiteral("A&E#M")));
    EXPECT_EQ(keys.getDeviceId(), QStringLiteral("DEVICE-C"));
}

TEST_F(KeyBCTest, ActivationPutsTheDefaultKeyBackAndKeepsTheMobileNumber)
{
    KeyBC keys(app());
    ASSERT_TRUE(keys.saveAesKey(QStringLiteral("BANKAES&BANKENC#BANKMAC")));
    // Set by hand, so that the later check for false proves that activation clears the flag rather
    // than finding it clear already.
    keys.keyInfoList()[0]->setActKey(true);
    // The type chooses which key goes back to its default. With aesType the AES key is reset and
    // BANKENC stays; the tripleDesType call further down resets the encryption key.
    EXPECT_TRUE(keys.saveActivationKey(QStringLiteral("1234567"), QStringLiteral("09127654321"), aesType));
    EXPECT_EQ(keys.getAesEncKey(), KeyBC::initForApplicationLaunching(app()).defaultAesKeyText());
    EXPECT_EQ(keys.getEncKey(), QStringLiteral("BANKENC"));
    EXPECT_FALSE(keys.keyInfoList()[0]->actKey());
    EXPECT_EQ(keys.getMobileNumber(), QStringLiteral("09127654321"));
    EXPECT_TRUE(keys.saveActivationKey(QString(), QStringLiteral("09127654321"), tripleDesType));
    EXPECT_EQ(keys.getEncKey(), KeyBC::initForApplicationLaunching(app()).defaultTripleDesKeyHex());
    EXPECT_EQ(KeyBC::initForApplicationLaunching(app()).defaultTripleDesKeyHex(),
              QString::fromLatin1(app().settings.tripleDesKey.toHex().toUpper()));
    reopen();
    EXPECT_EQ(current(app()).mobile, QStringLiteral("09127654321"));
    EXPECT_FALSE(KeyBC(app()).keyInfoList()[0]->actKey());
}

TEST_F(KeyBCTest, MobileNumberRoundTripsAndIsTheSameBytesOnEveryDevice)
{
    KeyBC keys(app());
    EXPECT_TRUE(keys.saveMobileNumber(QStringLiteral("09121234567")));
    EXPECT_EQ(keys.getMobileNumber(), QStringLiteral("09121234567"));
    // Compared with the openssl command line under the deployment's key, run here.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (!openssl.isEmpty()) {
        QProcess p;
        // The stored bytes must match plain two-key 3DES in CBC mode: a 16-byte key and an 8-byte
        // initial vector, both given in hex. With -K there is no salt header in front of the
        // output.
        p.start(openssl, {"enc", "-des-ede-cbc", "-K", QString::fromLatin1(app().settings.tripleDesKey.toHex()), "-iv",
                          "0000000000000000"});
        p.write("09121234567");
        // openssl reads its input to the end, so it would not finish while this channel stays
        // open.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(keys.keyInfoList()[0]->mobileNumber(), p.readAllStandardOutput());
    }
    // 11 digits are padded up to the next multiple of the 8-byte block, which is 16.
    EXPECT_EQ(keys.keyInfoList()[0]->mobileNumber().size(), 16);
    EXPECT_EQ(KeyBC::initForApplicationLaunching(app()).getDecryptedMobileNumber(
                  KeyBC::initForApplicationLaunching(app()).getEncryptedMobileNumber(QStringLiteral("0912"))),
              QStringLiteral("0912"));
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).saveMobileNumber(QStringLiteral("x")));
}

TEST_F(KeyBCTest, WritersOfTheCurrentRecordSaveAlsoWhenTheStoreIsEmpty)
{
    const struct {
        const char* name;
        std::function<void(KeyBC&)> write;
    } cases[] = {
        {"mobile number", [](KeyBC& k) { EXPECT_TRUE(k.saveMobileNumber(QStringLiteral("0912"))); }},
        {"device identifier", [](KeyBC& k) { EXPECT_TRUE(k.saveDeviceId(QStringLiteral("DIGEST"))); }},
        {"activation", [](KeyBC& k) { EXPECT_TRUE(k.saveActivationKey(QString(), QStringLiteral("0912"), aesType)); }},
    };
    for (const auto& c : cases) {
        KeyBC keys = KeyBC::initForApplicationLaunching(app());
        // An unrelated pending change. With no key record to write to, the writer must still save
        // the context, and this row is the evidence that it did.
        EtcBC(app()).createNewEtcInfo()->setEtcSerialNumber(QLatin1String(c.name));
        c.write(keys);
        EXPECT_FALSE(context()->hasChanges()) << c.name;
        EXPECT_TRUE(keys.keyInfoList().isEmpty()) << c.name << ": no key record is made";
        // The serial number is the case's own name, so finding exactly one row after reopening
        // shows that this case's change reached the file. The store carries over to the next case,
        // still without a key record.
        reopen();
        EXPECT_EQ(EtcBC(app()).etcInfoListByEtcSerialNumber(QLatin1String(c.name)).size(), 1) << c.name;
    }
}

// Every value of every table as text, the way a dump of the file shows it (blobs in hex).
QString dumpValues(const QString& path)
{
    sqlite3* db = nullptr;
    QString out;
    // An unreadable file gives an empty text. Callers should therefore first look for something
    // known to be there, or a search for secrets would succeed on nothing.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return out;
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        // The table's SQL goes into the text too, so the search also covers the schema.
        out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 1))) + "\n";
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + name + "\"").toUtf8().constData(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(rows); ++i) {
                // The type is asked before the text is read, because reading a column as text may
                // convert it. Numbers come out as digits, so a card number stored as an integer
                // would be found as well.
                if (sqlite3_column_type(rows, i) == SQLITE_BLOB)
                    out += "X'" +
                           QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(rows, i)),
                                                          sqlite3_column_bytes(rows, i))
                                                   .toHex()) +
                           "' ";
                else if (sqlite3_column_type(rows, i) != SQLITE_NULL)
                    out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, i))) + " ";
            }
            out += "\n";
        }
        sqlite3_finalize(rows);
    }
    // Statements are finalized before closing; sqlite3_close refuses a connection that still has
    // open ones.
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return out;
}

TEST_F(KeyBCTest, StoreFileHoldsNoKeyMaterialAndNoClearCardNumberAfterAKeyExchange)
{
    // An AES build (sorbel's, the one with a built-in AES key), whatever edition the suite is built for.
    test.settings = TestApplication::buildOf(Edition::sorbel, QStringLiteral("AES"));
    // The restart comes after the change of settings, so that the application runs as the AES
    // build before the first KeyBC inserts its default record.
    restart();
    KeyBC keys(app()); // the default record with the built-in key
    const QString aesDefault = KeyBC::initForApplicationLaunching(app()).defaultAesKeyText();
    // Also guards the search below: an empty text is contained in every text and would be reported
    // as a leak.
    ASSERT_EQ(aesDefault.size(), 15);
    ASSERT_TRUE(keys.saveAesKey(QStringLiteral("BankAesKey2026&BankEncKey2026#BankMacKey2026&09121234567")));
    CardBC cards(app());
    auto card = cards.createNewCardInfo();
    card->setCardNumber(cards.getEncryptedCardNumber(QStringLiteral("6037991234567890")));
    card->setCvv2(QStringLiteral("987"));
    // The title is stored in clear and serves as the control: finding "salary" proves that the
    // searches look at real content.
    card->setCardTitle(QStringLiteral("salary"));
    ASSERT_TRUE(cards.saveCurrentContext());
    test.store().close(); // everything on disk, no journal left

    const QByteArray raw = fileBytes();
    const QString dump = dumpValues(storeFile());
    ASSERT_TRUE(raw.contains("salary")) << "the file is readable as it is";
    ASSERT_TRUE(dump.contains("salary"));
    const QString secrets[] = {"BankAesKey2026", "BankEncKey2026",   "BankMacKey2026",
                               aesDefault,       "6037991234567890", "09121234567"};
    // Each secret is sought as bytes and as hex, in the raw file and in the dump. The hex search
    // of the dump ignores case, since a text column could hold either.
    for (const QString& s : secrets) {
        EXPECT_FALSE(raw.contains(s.toUtf8())) << s.toStdString();
        EXPECT_FALSE(raw.contains(s.toUtf8().toHex())) << s.toStdString();
        EXPECT_FALSE(dump.contains(s)) << s.toStdString();
        EXPECT_FALSE(dump.contains(QString::fromLatin1(s.toUtf8().toHex()), Qt::CaseInsensitive)) << s.toStdString();
    }

    // The same through the sqlite3 shell when it is installed.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (!shell.isEmpty()) {
        QProcess p;
        // The shell's dump writes blobs as hex literals, hence the second search for the hex form.
        p.start(shell, {storeFile(), QStringLiteral(".dump")});
        ASSERT_TRUE(p.waitForFinished(10000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("salary")));
        for (const QString& s : secrets) {
            EXPECT_FALSE(text.contains(s)) << s.toStdString();
            EXPECT_FALSE(text.contains(QString::fromLatin1(s.toUtf8().toHex()), Qt::CaseInsensitive));
        }
    }

    // And the program reads them back.
    context(); // opens the file again
    // Hiding the values is half of the requirement; they must also come back unchanged from the
    // file just searched.
    expectSame(current(app()), {"BankAesKey2026", "BankEncKey2026", "BankMacKey2026", "09121234567", deviceId},
               "reread");
    EXPECT_EQ(CardBC(app()).cardInfoList().value(0)->cvv2(), QStringLiteral("987"));
}

TEST_F(KeyBCTest, TripleDesKeysLeaveNoHexOrBytesInTheFile)
{
    ASSERT_TRUE(KeyBC(app()).saveBase64Key(QLatin1String(encBase64) + "&" + QLatin1String(macBase64)));
    test.store().close();
    const QByteArray raw = fileBytes();
    // Three forms of each key are sought: the hex that the getters return, the 16 bytes themselves
    // and the Base64 of the reply.
    for (const char* s : {encHex, macHex, "Halvora-ENC-key!", "Halvora-MAC-key?", encBase64, macBase64})
        EXPECT_FALSE(raw.contains(s)) << s;
}

} // namespace
