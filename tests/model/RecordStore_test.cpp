/*
 * Checks what the store keeps, writes and seals, by working through the model classes and then
 * looking at the reopened store, the raw file or the count of SQL statements. Model objects made
 * from one app() share a context, so a record created through one is seen by the others and
 * written by whichever saves next. Reopening drops what was not saved, which makes it the test of
 * what really reached the file. Tests that search or replace the file's bytes close the store
 * first.
 */
#include "tests/support/AppFixture.h"

#include <QFileInfo>

#include <sys/stat.h>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EmailBC.h"
#include "model/EtcBC.h"
#include "model/FaxBC.h"
#include "model/LogInfo.h"
#include "model/MerchantBC.h"
#include "model/SmsCenterPhoneBC.h"

namespace
{

// Gives the permission bits alone: the mask drops the file type, so a regular file of mode 0100600
// reads as 0600. A failed stat gives 0, which matches neither mode expected below.
unsigned mode(const QString& path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

using RecordStoreTest = AppFixture;

TEST_F(RecordStoreTest, StoreFileIsPrivateInAPrivateFolder)
{
    ASSERT_TRUE(context()->isOpen());
    EXPECT_EQ(test.store().storeFilePath(), storeFile());
    // Compared exactly, so a mode stricter than expected fails too. The folder needs its execute
    // bit for the owner to reach the file inside.
    EXPECT_EQ(mode(storeDir()), 0700u);
    EXPECT_EQ(mode(storeFile()), 0600u);
}

TEST_F(RecordStoreTest, ReopenKeepsWhatWasSavedAndLosesAnUnsavedCreation)
{
    CardBC cards(app());
    auto saved = cards.createNewCardInfo();
    // Card numbers are enciphered by the caller before they are set and deciphered after they are
    // read, unlike fields such as cvv2, which are set and read as plain text.
    saved->setCardNumber(cards.getEncryptedCardNumber(QStringLiteral("6037991234567890")));
    saved->setCardTitle(QStringLiteral("salary"));
    saved->setSaveFromCards(true);
    ASSERT_TRUE(cards.saveCurrentContext());
    // Created after the save, so it exists only in the context until the store is reopened.
    auto unsaved = cards.createNewCardInfo();
    unsaved->setCardTitle(QStringLiteral("never saved"));
    EXPECT_EQ(cards.cardInfoList().size(), 2) << "pending creations are visible to every store";
    // A query with a condition must also match pending records, not just rows already in the file.
    EXPECT_EQ(CardBC(app()).cardInfoListByCardName(QStringLiteral("never saved"), false).size(), 1);

    reopen();
    const auto list = CardBC(app()).cardInfoList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->cardTitle(), QStringLiteral("salary"));
    EXPECT_EQ(CardBC(app()).getDecryptedCardNO(list[0]->cardNumber()), QStringLiteral("6037991234567890"));
}

TEST_F(RecordStoreTest, PendingCreationIsWrittenByTheNextSaveOfAnyStore)
{
    // The temporary EtcBC is gone after this statement, but the record stays pending in the shared
    // context.
    auto etc = EtcBC(app()).createNewEtcInfo();
    etc->setEtcSerialNumber(QStringLiteral("1234567890"));
    // The e-mail store saves on creation: the toll-tag serial goes with it.
    ASSERT_TRUE(EmailBC(app()).saveNewEmailInfoByEmailTitle(QStringLiteral("me"), QStringLiteral("me@example.com")));
    reopen();
    ASSERT_EQ(EtcBC(app()).etcInfoList().size(), 1);
    EXPECT_EQ(EtcBC(app()).etcInfoList()[0]->etcSerialNumber(), QStringLiteral("1234567890"));
    EXPECT_EQ(EtcBC(app()).etcInfoList()[0]->etcSerialId(), 1);
}

TEST_F(RecordStoreTest, IdsAreTheLargestStoredIdPlusOne)
{
    EmailBC emails(app());
    QList<EmailInfoPtr> made;
    for (const char* a : {"a@x.ir", "b@x.ir", "c@x.ir"})
        made.append(emails.saveNewEmailInfoByEmailTitle(QStringLiteral("t"), QLatin1String(a)));
    EXPECT_EQ(made[0]->emailInfoId(), 1);
    EXPECT_EQ(made[2]->emailInfoId(), 3);

    // Removing the largest id frees it: 1 and 2 remain, so the next record gets 3 again.
    emails.managedObjectContext()->remove(made[2]);
    ASSERT_TRUE(emails.saveCurrentContext());
    EXPECT_EQ(emails.saveNewEmailInfoByEmailTitle("t", "d@x.ir")->emailInfoId(), 3);

    // Removing the smallest leaves a gap that is not filled: 2 and 3 remain, so the next id is 4.
    emails.managedObjectContext()->remove(made[0]);
    ASSERT_TRUE(emails.saveCurrentContext());
    EXPECT_EQ(emails.saveNewEmailInfoByEmailTitle("t", "e@x.ir")->emailInfoId(), 4);

    // Two pending creations never share an id.
    auto c1 = CardBC(app()).createNewCardInfo();
    auto c2 = CardBC(app()).createNewCardInfo();
    // Ids are counted per type, so cards begin at 1 although the e-mail ids have reached 4. The
    // second card gets 2 while the first is still unsaved, so pending records count as well.
    EXPECT_EQ(c1->cardInfoId(), 1);
    EXPECT_EQ(c2->cardInfoId(), 2);
    EXPECT_EQ(emails.maxIdWithEntityName("EmailInfo", "emailInfoId"), 4);
    // A type without records and an unknown type both give 0, which is why a first record gets id
    // 1.
    EXPECT_EQ(emails.maxIdWithEntityName("FaxInfo", "faxInfoId"), 0);
    EXPECT_EQ(emails.maxIdWithEntityName("NoSuchType", "id"), 0);
}

TEST_F(RecordStoreTest, EmptyTextQueriesReturnNothingWithoutTouchingTheStore)
{
    // Records with empty keys exist, so a query that did reach the store would find them.
    CardBC cards(app());
    auto card = cards.createNewCardInfo();
    card->setCardNumber(cards.getEncryptedCardNumber(QString()));
    card->setCardTitle(QStringLiteral(""));
    auto account = AccountBC(app()).createNewAccountInfo();
    account->setAccountNumber(AccountBC(app()).getEncryptedAccountNumber(QString()));
    account->setAccountTitle(QStringLiteral(""));
    ASSERT_TRUE(EmailBC(app()).saveNewEmailInfoByEmailTitle(QString(""), QString("")));
    ASSERT_TRUE(FaxBC(app()).saveNewFaxInfoByFaxTitle(QString(""), QString("")));
    ASSERT_TRUE(MerchantBC(app()).saveNewMerchantInfoByMerchantId(QString("")));
    EtcBC(app()).createNewEtcInfo()->setEtcSerialNumber(QString(""));
    // Writes what is still pending, the toll-tag record at least, so that no leftover write adds
    // to the statements counted below.
    ASSERT_TRUE(test.store().saveContext());

    const quint64 before = statements();
    // The queries run while this table is being filled, so all of them fall between the two
    // statement counts. Null and empty texts both occur, as the two differ in Qt.
    const struct {
        const char* name;
        int size;
    } cases[] = {
        {"card number", int(CardBC(app()).cardInfoListByCardNumber(QString()).size())},
        {"card number and flag", int(CardBC(app()).cardInfoListByCardNumber(QString(""), false).size())},
        {"card number, flag, type", int(CardBC(app()).cardInfoListByCardNumber(QString(), false, 1).size())},
        {"card title", int(CardBC(app()).cardInfoListByCardName(QString(""), false).size())},
        {"account number", int(AccountBC(app()).accountInfoListByAccountNumber(QString()).size())},
        {"account number and flag", int(AccountBC(app()).accountInfoListByAccountNumber(QString(), false).size())},
        {"account number, flag, type",
         int(AccountBC(app()).accountInfoListByAccountNumber(QString(), false, 1).size())},
        {"account title", int(AccountBC(app()).accountInfoListByAccountName(QString(""), false).size())},
        {"e-mail", int(EmailBC(app()).emailInfoListByEmailAddress(QString("")).size())},
        {"fax", int(FaxBC(app()).faxInfoListByFaxNumber(QString()).size())},
        {"merchant", int(MerchantBC(app()).merchantInfoListByMerchantId(QString("")).size())},
        {"toll-tag serial", int(EtcBC(app()).etcInfoListByEtcSerialNumber(QString()).size())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, 0) << c.name;
    // A size of 0 could also come from a query that matched nothing; the unchanged count shows
    // that none was run.
    EXPECT_EQ(statements(), before);
    // The same store does reach the file for a real text.
    EmailBC(app()).emailInfoListByEmailAddress(QStringLiteral("x"));
    // Proves that the counter does move, without which the check above would mean nothing.
    EXPECT_GT(statements(), before);
}

TEST_F(RecordStoreTest, SaveWithoutChangesWritesNothing)
{
    ASSERT_TRUE(EmailBC(app()).saveNewEmailInfoByEmailTitle("t", "a@x.ir"));
    // Taken after the e-mail has been saved, so only the save without changes could move the count
    // or the size.
    const quint64 before = statements();
    const qint64 size = QFileInfo(storeFile()).size();
    ASSERT_TRUE(test.store().saveContext());
    EXPECT_EQ(statements(), before);
    EXPECT_EQ(QFileInfo(storeFile()).size(), size);
}

TEST_F(RecordStoreTest, StoreThatCannotBeOpenedEndsTheProgramAndIsLeftAlone)
{
    test.store().close();
    // 12 bytes repeated 500 times make 6000, well past SQLite's 100-byte header, so the file is
    // judged by a wrong header and not for being empty or too short.
    const QByteArray garbage = QByteArray("not a store ").repeated(500);
    {
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
    }
    context(); // opens the file again
    EXPECT_EQ(fatalCount, 1);
    EXPECT_FALSE(fatalError.isEmpty());
    // After a handler that returns, every store gives nothing.
    EXPECT_TRUE(EmailBC(app()).emailInfoList().isEmpty());
    EXPECT_EQ(fileBytes(), garbage);
}

TEST_F(RecordStoreTest, StoreWithoutAReadableKeychainDoesNotOpen)
{
    // A keychain that cannot be read may hold the key: no new key is made over it.
    class Broken : public Keychain
    {
    public:
        // Unavailable is not the same as Missing: it leaves open whether a key exists, so even a
        // store in which this test sealed nothing must not get a new one.
        ReadResult read(const QString&) override { return {Status::Unavailable, {}}; }
        bool write(const QString&, const QByteArray&) override
        {
            ++writes;
            return true;
        }
        int writes = 0;
    };
    auto broken = std::make_shared<Broken>();
    test.keychain = broken;
    restart();
    context();
    EXPECT_EQ(fatalCount, 1);
    EXPECT_EQ(broken->writes, 0);
    EXPECT_FALSE(context()->isOpen());
}

TEST_F(RecordStoreTest, SameWrappingKeyOpensTheSecretsAfterReopen)
{
    CardBC cards(app());
    auto card = cards.createNewCardInfo();
    card->setCvv2(QStringLiteral("4321"));
    ASSERT_TRUE(cards.saveCurrentContext());
    // The name is spelled out here, so changing it in the client fails this test. A key kept under
    // the old name would no longer be found.
    const auto key = keychain->read(QStringLiteral("store-wrapping-key"));
    ASSERT_EQ(key.status, Keychain::Status::Found);
    EXPECT_EQ(key.secret.size(), 32);
    // Opening again must find this key and not make another, or the stored cvv2 could not be
    // unsealed.
    reopen();
    EXPECT_EQ(CardBC(app()).cardInfoList().value(0)->cvv2(), QStringLiteral("4321"));
}

TEST_F(RecordStoreTest, RequestLogKeepsCardAndAccountNumbersSealed)
{
    // Inserted straight into the context, with no model class to number it, so the test sets the
    // id itself.
    auto entry = context()->insert<LogInfo>();
    entry->setLogInfoId(1);
    entry->setTrackingCode(QStringLiteral("176632112345678"));
    entry->setCardNumber(QStringLiteral("6037997766554433"));
    entry->setAccountNumber(QStringLiteral("0100-777-8888"));
    // Set as a number but read back as a byte array: 101 comes back as the single byte 101.
    entry->setCommand(quint8(101));
    ASSERT_TRUE(test.store().saveContext());
    test.store().close();
    const QByteArray raw = fileBytes();
    // The tracking code is stored in the clear, which lets the fetch below find the row by it.
    // Seeing it here also proves the row was written, so the numbers are absent because they are
    // sealed and not because nothing was saved.
    EXPECT_TRUE(raw.contains("176632112345678"));
    EXPECT_FALSE(raw.contains("6037997766554433"));
    EXPECT_FALSE(raw.contains("0100-777-8888"));

    context(); // opens the file again
    const auto found = context()->fetch(
        FetchRequest{QStringLiteral("LogInfo"), {}}.where(QStringLiteral("trackingCode"), "176632112345678"));
    ASSERT_EQ(found.objects.size(), 1);
    // The fetch returns objects of a base type, and the cast gives access to the log entry's own
    // getters.
    const auto reread = std::dynamic_pointer_cast<LogInfo>(found.objects[0]);
    EXPECT_EQ(reread->cardNumber(), QStringLiteral("6037997766554433"));
    EXPECT_EQ(reread->accountNumber(), QStringLiteral("0100-777-8888"));
    EXPECT_EQ(reread->command(), QByteArray(1, char(101)));
    // Tested for null and not for empty: a value that was set to an empty one would fail here.
    EXPECT_TRUE(reread->result().isNull()) << "no reply yet";
}

} // namespace
