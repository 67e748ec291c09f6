// Texts on their way through the store file: read back character for character, whatever their
// first character.
#include "tests/support/AppFixture.h"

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

} // namespace
