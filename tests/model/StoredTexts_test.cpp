// Texts on their way through the store file: read back character for character, whatever their
// first character, and the request log's secrets sealed at rest, also in a store an earlier release
// wrote with them in the clear.
#include "tests/support/AppFixture.h"

#include <sqlite3.h>

#include "model/CardBC.h"
#include "model/KeyBC.h"
#include "model/LogInfo.h"
#include "model/UserBC.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/StoreErrors.h"

namespace
{

using StoredTextsTest = AppFixture;

const QChar bom(0xFEFF);

LogInfoPtr logEntry(const ApplicationContext& app, const QString& trackingCode)
{
    BaseBC store(app);
    const auto found = store.managedObjectContext()->fetch(
        FetchRequest{QStringLiteral("LogInfo"), {}}.where(QStringLiteral("trackingCode"), trackingCode));
    return found.objects.isEmpty() ? nullptr : std::dynamic_pointer_cast<LogInfo>(found.objects.constLast());
}

// Runs statements on the file as another program would, the client's own store closed.
void rawExec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

TEST_F(StoredTextsTest, ATextIsReadBackCharacterForCharacterWhateverItBeginsWith)
{
    const QString texts[] = {
        bom + QStringLiteral("Key1Text2Abc34"),          QString(bom) + bom + QStringLiteral("x"), QString(bom),
        QStringLiteral("a") + bom + QStringLiteral("b"), bom + QString::fromUtf8("۱۲۳۴ مانده"),
    };
    for (const QString& written : texts) {
        SCOPED_TRACE(written.toUtf8().toHex().toStdString());
        freshStore();
        {
            KeyBC keys(app());
            ASSERT_TRUE(keys.saveKeyWithEncKey(written, written, written, aesType)); // sealed texts
            UserBC users(app());
            users.getUserInfo()->setConfigs(written); // a plain text
            ASSERT_TRUE(users.saveCurrentContext());
            CardBC cards(app());
            CardInfoPtr card = cards.createNewCardInfo();
            card->setCardNumber(cards.getEncryptedCardNumber(written)); // an enciphered number
            card->setCardTitle(written);
            auto entry = context()->insert<LogInfo>();
            entry->setLogInfoId(1);
            entry->setTrackingCode(QStringLiteral("176632112345678"));
            entry->setResponse(written);
            entry->setPassword(written);
            ASSERT_TRUE(cards.saveCurrentContext());
        }
        reopen();
        KeyBC keys(app());
        EXPECT_EQ(keys.getAesEncKey(), written);
        EXPECT_EQ(keys.getEncKey(), written);
        EXPECT_EQ(keys.getMacKey(), written);
        EXPECT_EQ(UserBC(app()).getUserInfo()->configs(), written);
        CardBC cards(app());
        ASSERT_EQ(cards.cardInfoList().size(), 1);
        EXPECT_EQ(cards.cardInfoList().constFirst()->cardTitle(), written);
        EXPECT_EQ(cards.getDecryptedCardNO(cards.cardInfoList().constFirst()->cardNumber()), written);
        const LogInfoPtr entry = logEntry(app(), QStringLiteral("176632112345678"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->response(), written);
        EXPECT_EQ(entry->password(), written);
    }
}

TEST_F(StoredTextsTest, TheLogsReplyAndPasswordAreSealedAndAClearStoreOfAnEarlierReleaseIsSealedOnOpening)
{
    const QString keys =
        QStringLiteral("SESSIONKEYTEXT1&00112233445566778899AABBCCDDEEFF#FFEEDDCCBBAA99887766554433221100");
    const QString password = QStringLiteral("TRANSFERPW4417");
    auto entry = context()->insert<LogInfo>();
    entry->setLogInfoId(1);
    entry->setTrackingCode(QStringLiteral("176632112345678"));
    entry->setResponse(keys);
    entry->setPassword(password);
    auto waiting = context()->insert<LogInfo>();
    waiting->setLogInfoId(2);
    waiting->setTrackingCode(QStringLiteral("176632112345679"));
    waiting->setResponse(QStringLiteral(""));
    ASSERT_TRUE(test.store().saveContext());
    test.store().close();
    EXPECT_TRUE(fileBytes().contains("176632112345678"));
    EXPECT_FALSE(fileBytes().contains(keys.left(15).toUtf8()));
    EXPECT_FALSE(fileBytes().contains(password.toUtf8()));

    // What an earlier release left: the same columns in the clear, beside sealed values of others.
    rawExec(storeFile(), "UPDATE \"LogInfo\" SET \"response\" = 'SESSIONKEYTEXT1&00112233445566778899AABBCCDDEEFF"
                         "#FFEEDDCCBBAA99887766554433221100', \"password\" = 'TRANSFERPW4417' WHERE \"logInfoId\" = 1;"
                         "UPDATE \"LogInfo\" SET \"response\" = '' WHERE \"logInfoId\" = 2;");
    ASSERT_TRUE(fileBytes().contains(password.toUtf8()));

    // It opens, reads the values back, and the file keeps them sealed from then on.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const LogInfoPtr read = logEntry(app(), QStringLiteral("176632112345678"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->response(), keys);
        EXPECT_EQ(read->password(), password);
        const LogInfoPtr empty = logEntry(app(), QStringLiteral("176632112345679"));
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->response(), QStringLiteral(""));
        EXPECT_TRUE(empty->password().isNull());
        test.store().close();
        const QByteArray file = fileBytes();
        EXPECT_FALSE(file.contains(keys.left(15).toUtf8()));
        EXPECT_FALSE(file.contains("00112233445566778899AABBCCDDEEFF"));
        EXPECT_FALSE(file.contains(password.toUtf8()));
    }
    EXPECT_EQ(fatalCount, 0);
}

// A long log of an earlier release: clear replies and passwords of every shape near the sealed
// form's beginning, between values already sealed and rows with none, all of them found and sealed.
TEST_F(StoredTextsTest, EveryClearValueOfALongLogIsSealedOnOpeningWhateverItBeginsWith)
{
    const QString clear[] = {
        QStringLiteral("hlv1"),        QStringLiteral("hlv"),
        QStringLiteral("HLV1:5521"),   QStringLiteral("hlv2:77"),
        QStringLiteral(" hlv1:x"),     QStringLiteral("xhlv1:y-"),
        QStringLiteral("h"),           QStringLiteral(""),
        QString::fromUtf8("۱۲۳۴ رمز"), bom + QStringLiteral("hlv1:z"),
    };
    const int rows = 300;
    for (int i = 1; i <= rows; ++i) {
        auto entry = context()->insert<LogInfo>();
        entry->setLogInfoId(i);
        entry->setTrackingCode(QString::number(176632100000000LL + i));
        if (i % 3 == 0)
            entry->setResponse(QStringLiteral("SEALEDREPLY%1").arg(i));
    }
    ASSERT_TRUE(test.store().saveContext());
    test.store().close();
    // Clear values written as an earlier release did, on rows far apart, in both columns.
    QByteArray sql;
    for (int k = 0; k < int(std::size(clear)); ++k) {
        const QByteArray value = clear[k].toUtf8().replace('\'', "''");
        sql += "UPDATE \"LogInfo\" SET \"response\" = '" + value +
               "' WHERE \"logInfoId\" = " + QByteArray::number(1 + 29 * k) + ";";
        sql += "UPDATE \"LogInfo\" SET \"password\" = '" + value +
               "' WHERE \"logInfoId\" = " + QByteArray::number(rows - 13 * k) + ";";
    }
    rawExec(storeFile(), sql.constData());
    ASSERT_TRUE(fileBytes().contains("HLV1:5521"));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        for (int k = 0; k < int(std::size(clear)); ++k) {
            SCOPED_TRACE(clear[k].toStdString());
            const LogInfoPtr replied = logEntry(app(), QString::number(176632100000000LL + 1 + 29 * k));
            ASSERT_TRUE(replied);
            EXPECT_EQ(replied->response(), clear[k]);
            const LogInfoPtr asked = logEntry(app(), QString::number(176632100000000LL + rows - 13 * k));
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->password(), clear[k]);
        }
        const LogInfoPtr sealed = logEntry(app(), QString::number(176632100000000LL + 150));
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->response(), QStringLiteral("SEALEDREPLY150"));
        test.store().close();
        const QByteArray file = fileBytes();
        // "-" is no sealed text's character: a sealed value next to a row id that reads "x" is no hit.
        for (const char* seen : {"HLV1:5521", "hlv2:77", "xhlv1:y-", "SEALEDREPLY"})
            EXPECT_FALSE(file.contains(seen)) << seen;
        EXPECT_FALSE(file.contains(QString::fromUtf8("۱۲۳۴ رمز").toUtf8()));
    }
    EXPECT_EQ(fatalCount, 0);
}

// The key is tried on a value of every sealed attribute, however late in a long table its first
// value comes: a value the key does not open refuses the store, and the file stays as it was.
TEST_F(StoredTextsTest, ASealedValueTheKeyDoesNotOpenRefusesTheStoreWhereverItLies)
{
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"the only value of a column, in the last row",
         "UPDATE \"LogInfo\" SET \"information\" = 'hlv1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' "
         "WHERE \"logInfoId\" = 200;"},
        {"a once-clear column's first sealed value, after clear ones",
         "UPDATE \"LogInfo\" SET \"response\" = 'OLDCLEARREPLY' WHERE \"logInfoId\" < 150;"
         "UPDATE \"LogInfo\" SET \"response\" = 'hlv1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' "
         "WHERE \"logInfoId\" = 150;"},
        {"a value sealed for another column",
         "UPDATE \"LogInfo\" SET \"parameters\" = (SELECT \"cardNumber\" FROM \"LogInfo\" WHERE \"logInfoId\" = 1) "
         "WHERE \"logInfoId\" = 199;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        for (int i = 1; i <= 200; ++i) {
            auto entry = context()->insert<LogInfo>();
            entry->setLogInfoId(i);
            entry->setTrackingCode(QString::number(176632100000000LL + i));
            if (i == 1)
                entry->setCardNumber(QStringLiteral("6037991234567890"));
        }
        ASSERT_TRUE(test.store().saveContext());
        test.store().close();
        rawExec(storeFile(), c.sql);
        const QByteArray before = fileBytes();
        fatalCount = 0;
        context(); // opens the file again
        EXPECT_EQ(fatalCount, 1);
        EXPECT_EQ(fatalError, QLatin1String(StoreErrors::wrongWrappingKey));
        EXPECT_FALSE(context()->isOpen());
        test.store().close();
        EXPECT_EQ(fileBytes(), before);
    }
}

} // namespace
