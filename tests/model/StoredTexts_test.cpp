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
        bom + QStringLiteral("Key1Text2Abc34"),
        QString(bom) + bom + QStringLiteral("x"),
        QString(bom),
        QStringLiteral("a") + bom + QStringLiteral("b"),
        bom + QString::fromUtf8("۱۲۳۴ مانده"),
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
    const QString keys = QStringLiteral("SESSIONKEYTEXT1&00112233445566778899AABBCCDDEEFF#FFEEDDCCBBAA99887766554433221100");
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

} // namespace
