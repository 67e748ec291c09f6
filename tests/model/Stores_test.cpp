/*
 * Checks the stores for settings, SMS centres, cards, accounts, e-mail, fax, merchants and toll
 * tags on a real store file. The tests create records through store objects, save, call reopen()
 * and look the records up through new store objects, so the later checks depend on what was saved.
 * Store objects made from the same app() share one object context, so a save through one of them
 * also writes what was changed through another. Card and account numbers are compared with a
 * cipher computed here directly with OpenSSL, so the stores' own encryption is not its own
 * witness.
 */
#include "tests/support/AppFixture.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EmailBC.h"
#include "model/EtcBC.h"
#include "model/FaxBC.h"
#include "model/MerchantBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"

namespace
{

using StoresTest = AppFixture;

// Two-key 3DES-CBC with a zero vector straight through OpenSSL, outside the code under test.
QByteArray tripleDesReference(const QByteArray& key, const QByteArray& plain)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds one to eight bytes, so sixteen spare bytes are enough for any input. The true
    // length is known only after the final call, and the buffer is cut to it on return.
    QByteArray out(plain.size() + 16, '\0');
    const unsigned char iv[8] = {};
    int n = 0, last = 0;
    // This cipher reads 16 key bytes from the pointer and is not told the array's length, so the
    // caller must pass a key of at least that size. Padding stays on, as is OpenSSL's default.
    EVP_EncryptInit_ex(ctx, EVP_des_ede_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()), iv);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    // The padded last block goes behind the n bytes already written. For 16 characters the update
    // yields 16 bytes and this call 8 more, because a full last block still gets a whole block of
    // padding.
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    return out.left(n + last);
}

// Takes the key from the settings the application itself runs with, so the reference cipher and
// the stores' cipher can differ only through the algorithm.
QByteArray deploymentKey(const ApplicationContext& app)
{
    return app.settings.tripleDesKey;
}

TEST_F(StoresTest, SettingsRecordIsCreatedOnceWithItsDefaults)
{
    UserBC users(app());
    // The store is empty here, so this first request has to create the record; there is no
    // separate create call.
    const UserInfoPtr first = users.getUserInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userInfoId(), 1);
    EXPECT_EQ(first->configs(), HlvInfo::getVersion(app().settings));
    EXPECT_EQ(first->fontSize(), 2);
    EXPECT_EQ(first->language(), QStringLiteral("fa_IR"));
    EXPECT_EQ(first->sendType(), QStringLiteral("webService"));
    EXPECT_EQ(first->url(), HlvInfo::getCurrentWebServiceURL(app().settings));
    // isNull() is stricter than isEmpty(): the field must be unset, and an empty but non-null
    // string would fail.
    EXPECT_TRUE(first->nationalCode().isNull());
    // The digest of the deployment's default password: upper-case hex MD5.
    const QString password = app().settings.defaultApplicationPassword;
    // Hashing an empty password would also give a well-formed digest, so the comparison below
    // would say nothing about a configured password without this check.
    ASSERT_FALSE(password.isEmpty());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    // Both password fields hold the same digest, so the new record already agrees with itself.
    EXPECT_EQ(first->pass(), digest);
    EXPECT_EQ(first->rePass(), digest);

    // Compares addresses, not contents: a second store object must hand out the very same record
    // instead of creating or loading another.
    EXPECT_EQ(UserBC(app()).getUserInfo().get(), first.get());
    // The test has not called save itself, so a record found after this must have been written
    // when it was created.
    reopen();
    ASSERT_EQ(UserBC(app()).getUserInfo()->userInfoId(), 1) << "saved on creation";
    EXPECT_EQ(UserBC(app()).getUserInfo()->pass(), digest);
}

TEST_F(StoresTest, SmsCentreNumbersCompareExactlyAndByActiveFlag)
{
    SmsCenterPhoneBC centres(app());
    // With no records the filter gives an empty list, not an error.
    EXPECT_TRUE(centres.smsCenterListByActiveStatus(true).isEmpty());
    auto a = centres.createNewSmsCenterInfo();
    EXPECT_EQ(a->smsCenterPhoneInfoId(), 1);
    a->setCenterNumber(QStringLiteral("98300012345"));
    a->setIsActive(false);
    auto b = centres.createNewSmsCenterInfo();
    // This number is the tail of the first one. A lookup that matched endings or dropped the
    // country prefix would return both records, so the sizes of 1 below prove an exact comparison.
    b->setCenterNumber(QStringLiteral("300012345"));
    b->setIsActive(true);
    ASSERT_TRUE(centres.saveCurrentContext());
    reopen();

    SmsCenterPhoneBC again(app());
    EXPECT_EQ(again.smsCenterList().size(), 2);
    ASSERT_EQ(again.smsCenterListByCenterNumber(QStringLiteral("300012345")).size(), 1);
    EXPECT_EQ(again.smsCenterListByCenterNumber(QStringLiteral("300012345"))[0]->smsCenterPhoneInfoId(), 2);
    EXPECT_EQ(again.smsCenterListByCenterNumber(QStringLiteral("98300012345"))[0]->smsCenterPhoneInfoId(), 1);
    // A leading plus sign makes a different text; the lookup does not normalise numbers.
    EXPECT_TRUE(again.smsCenterListByCenterNumber(QStringLiteral("+98300012345")).isEmpty());
    ASSERT_EQ(again.smsCenterListByActiveStatus(true).size(), 1);
    EXPECT_EQ(again.smsCenterListByActiveStatus(true).last()->centerNumber(), QStringLiteral("300012345"));
    EXPECT_EQ(again.smsCenterListByActiveStatus(false).size(), 1);

    // remove() only marks the record in the context; the save on the next line carries the
    // deletion to the file.
    again.managedObjectContext()->remove(again.smsCenterListByCenterNumber(QStringLiteral("98300012345")).last());
    ASSERT_TRUE(again.saveCurrentContext());
    reopen();
    ASSERT_EQ(SmsCenterPhoneBC(app()).smsCenterList().size(), 1);
    EXPECT_EQ(SmsCenterPhoneBC(app()).smsCenterList()[0]->centerNumber(), QStringLiteral("300012345"));
    // One record is left, with id 2. Numbering by count would give 2 again and clash with it; the
    // new id is 3, one above the highest in use.
    EXPECT_EQ(SmsCenterPhoneBC(app()).createNewSmsCenterInfo()->smsCenterPhoneInfoId(), 3);
}

TEST_F(StoresTest, CardNumbersAreStoredEncipheredAndFoundByTheSameText)
{
    // Two-key 3DES needs exactly 16 key bytes, and the reference function relies on that, so the
    // test stops here if the length differs.
    ASSERT_EQ(deploymentKey(app()).size(), 16);
    CardBC cards(app());
    const QByteArray cipher = tripleDesReference(deploymentKey(app()), "6037991234567890");
    // Sixteen digits fill two 8-byte blocks, and padding adds a third: 24 bytes.
    EXPECT_EQ(cipher.size(), 24);
    // The zero vector makes the cipher repeatable: equal text gives equal bytes. That is what lets
    // a lookup encipher the wanted number and compare it with the stored one.
    EXPECT_EQ(cards.getEncryptedCardNumber(QStringLiteral("6037991234567890")), cipher);
    EXPECT_EQ(cards.getDecryptedCardNO(cipher), QStringLiteral("6037991234567890"));
    // Twelve bytes are no whole number of 8-byte blocks, so this cannot be a cipher text. The
    // result is an empty string; Qt's comparison does not tell a null string from an empty one.
    EXPECT_EQ(cards.getDecryptedCardNO(QByteArray("not a cipher")), QString());

    struct Card {
        const char* number;
        const char* title;
        bool saveFromCards;
        quint8 type;
    };
    // The rows overlap on purpose of the lookups: the first two share a title but not the flag,
    // the last two share flag and type but not the title. Ids follow creation order, so they are
    // 1, 2 and 3.
    const Card made[] = {
        {"6037991234567890", "salary", true, 1},
        {"6037990000000001", "salary", false, 2},
        {"6037990000000002", "payee", false, 2},
    };
    for (const Card& c : made) {
        auto card = cards.createNewCardInfo();
        // The setter is given the cipher, not the digits; enciphering is the job of whoever fills
        // the record.
        card->setCardNumber(cards.getEncryptedCardNumber(QLatin1String(c.number)));
        card->setCardTitle(QLatin1String(c.title));
        card->setSaveFromCards(c.saveFromCards);
        card->setCardType(c.type);
    }
    ASSERT_TRUE(cards.saveCurrentContext());
    reopen();

    CardBC again(app());
    // Reduces a result to its ids in the order returned, so the comparisons below also check the
    // order and not just the membership.
    auto ids = [](const QList<CardInfoPtr>& list) {
        QList<int> out;
        for (const auto& c : list)
            out.append(c->cardInfoId());
        return out;
    };
    const QString own = QStringLiteral("6037991234567890");
    // The lookups run while this array is being built, so every row sees the same three saved
    // cards, before the deletion further down.
    const struct {
        const char* name;
        QList<CardInfoPtr> got;
        QList<int> expected;
    } cases[] = {
        {"by number", again.cardInfoListByCardNumber(own), {1}},
        {"grouped digits are another text", again.cardInfoListByCardNumber(QStringLiteral("6037 9912 3456 7890")), {}},
        {"number and flag", again.cardInfoListByCardNumber(own, true), {1}},
        {"number and other flag", again.cardInfoListByCardNumber(own, false), {}},
        {"number, flag and type", again.cardInfoListByCardNumber(own, true, 1), {1}},
        {"number, flag and other type", again.cardInfoListByCardNumber(own, true, 2), {}},
        {"type uses the low 8 bits", again.cardInfoListByCardNumber(own, true, quint8(257)), {1}},
        {"by flag", again.cardInfoListBySaveFromCards(true), {1}},
        {"title ignores the flag", again.cardInfoListByCardName(QStringLiteral("salary"), true), {1, 2}},
        {"by type", again.cardInfoListByCardType(2), {2, 3}},
        {"all in store order", again.cardInfoList(), {1, 2, 3}},
    };
    // The row's name is printed on a mismatch, and the loop goes on, so one run shows each failing
    // lookup.
    for (const auto& c : cases)
        EXPECT_EQ(ids(c.got), c.expected) << c.name;
    // The type is kept as a single raw byte, so type 2 reads back as the byte 0x02 and not as the
    // character "2".
    EXPECT_EQ(again.cardInfoListByCardType(2)[0]->cardType(), QByteArray(1, '\x02'));

    // Deleting goes through the context and a save.
    again.managedObjectContext()->remove(again.cardInfoListByCardNumber(own).last());
    ASSERT_TRUE(again.saveCurrentContext());
    reopen();
    EXPECT_EQ(ids(CardBC(app()).cardInfoList()), (QList<int>{2, 3}));
    EXPECT_FALSE(fileBytes().contains("6037991234567890"));
}

TEST_F(StoresTest, AccountsStartWithTypeOneAndAreFoundByTheirEncipheredNumber)
{
    AccountBC accounts(app());
    auto a = accounts.createNewAccountInfo();
    // The type is set at creation, before any setter is called; the second account below replaces
    // it with 2.
    EXPECT_EQ(a->accountType(), QByteArray(1, '\x01'));
    EXPECT_EQ(a->accountInfoId(), 1);
    EXPECT_EQ(accounts.getEncryptedAccountNumber(QStringLiteral("0100-200-3000")),
              tripleDesReference(deploymentKey(app()), "0100-200-3000"));
    a->setAccountNumber(accounts.getEncryptedAccountNumber(QStringLiteral("0100-200-3000")));
    a->setAccountTitle(QStringLiteral("current"));
    a->setSaveFromAccounts(true);
    auto b = accounts.createNewAccountInfo();
    b->setAccountNumber(accounts.getEncryptedAccountNumber(QStringLiteral("0100-200-3001")));
    b->setAccountTitle(QStringLiteral("current"));
    b->setAccountType(quint8(2));
    b->setSaveFromAccounts(false);
    ASSERT_TRUE(accounts.saveCurrentContext());
    reopen();

    AccountBC again(app());
    const QString number = QStringLiteral("0100-200-3000");
    EXPECT_EQ(again.accountInfoList().size(), 2);
    EXPECT_EQ(again.accountInfoListByAccountNumber(number).size(), 1);
    // The dashes are part of the enciphered text, so the same digits without them give another
    // cipher and no match.
    EXPECT_TRUE(again.accountInfoListByAccountNumber(QStringLiteral("01002003000")).isEmpty());
    EXPECT_EQ(again.accountInfoListByAccountNumber(number, true).size(), 1);
    EXPECT_TRUE(again.accountInfoListByAccountNumber(number, false).isEmpty());
    EXPECT_EQ(again.accountInfoListByAccountNumber(number, true, 1).size(), 1);
    EXPECT_TRUE(again.accountInfoListByAccountNumber(number, true, 2).isEmpty());
    // Both accounts come back although the first has its flag set to true: the flag passed here
    // does not narrow a search by title.
    EXPECT_EQ(again.accountInfoListByAccountName(QStringLiteral("current"), false).size(), 2);
    EXPECT_EQ(again.accountInfoListByAccountType(2).size(), 1);
    EXPECT_EQ(again.accountInfoListBySaveFromAccounts(true).size(), 1);
    // The shared pointer is kept because the record is needed twice, first to decipher its number
    // and then to remove it.
    const auto found = again.accountInfoListByAccountNumber(number).last();
    EXPECT_EQ(again.getDecryptedAccountNO(found->accountNumber()), number);
    again.managedObjectContext()->remove(found);
    ASSERT_TRUE(again.saveCurrentContext());
    reopen();
    EXPECT_EQ(AccountBC(app()).accountInfoList().size(), 1);
    // This prefix is common to both account numbers, so the search also covers the account that is
    // still in the file.
    EXPECT_FALSE(fileBytes().contains("0100-200-300"));
}

TEST_F(StoresTest, EmailFaxMerchantAndTollTagStoresCreateFindListAndDelete)
{
    auto email = EmailBC(app()).saveNewEmailInfoByEmailTitle(QStringLiteral("work"), QStringLiteral("Ali@Example.com"));
    EXPECT_EQ(email->emailInfoId(), 1);
    auto fax = FaxBC(app()).saveNewFaxInfoByFaxTitle(QStringLiteral("office"), QStringLiteral("02188776655"));
    // Twenty digits, and larger than a signed 64-bit integer can hold, so the id has to be handled
    // as text.
    auto merchant = MerchantBC(app()).saveNewMerchantInfoByMerchantId(QStringLiteral("12345678901234567890"));
    auto etc = EtcBC(app()).createNewEtcInfo();
    // The serial is set after creation, so it is a pending change in the context until the save
    // below.
    etc->setEtcSerialNumber(QStringLiteral("998877"));
    EXPECT_TRUE(context()->hasChanges()) << "the serial waits for a save";
    ASSERT_TRUE(EtcBC(app()).saveCurrentContext());
    // The e-mail record reached the file when it was created.
    reopen();

    EXPECT_EQ(EmailBC(app()).emailInfoList().size(), 1);
    EXPECT_EQ(EmailBC(app()).emailInfoListByEmailAddress(QStringLiteral("Ali@Example.com")).size(), 1);
    // Addresses are compared with regard to case, so the lower-case spelling finds nothing.
    EXPECT_TRUE(EmailBC(app()).emailInfoListByEmailAddress(QStringLiteral("ali@example.com")).isEmpty());
    EXPECT_EQ(EmailBC(app()).emailInfoList()[0]->emailTitle(), QStringLiteral("work"));
    EXPECT_EQ(FaxBC(app()).faxInfoListByFaxNumber(QStringLiteral("02188776655")).value(0)->faxTitle(),
              QStringLiteral("office"));
    // The leading zero belongs to the number; without it the text differs and nothing is found.
    EXPECT_TRUE(FaxBC(app()).faxInfoListByFaxNumber(QStringLiteral("2188776655")).isEmpty());
    EXPECT_EQ(MerchantBC(app()).merchantInfoListByMerchantId(QStringLiteral("12345678901234567890")).size(), 1);
    EXPECT_EQ(MerchantBC(app()).merchantInfoList().value(0)->merchantInfoId(), 1);
    EXPECT_EQ(EtcBC(app()).etcInfoListByEtcSerialNumber(QStringLiteral("998877")).size(), 1);

    // The stores do not refuse duplicates; their writers look first.
    EXPECT_TRUE(FaxBC(app()).saveNewFaxInfoByFaxTitle(QStringLiteral("again"), QStringLiteral("02188776655")));
    EXPECT_EQ(FaxBC(app()).faxInfoListByFaxNumber(QStringLiteral("02188776655")).size(), 2);

    // An edit in place and a deletion, each followed by a save.
    auto e = EmailBC(app()).emailInfoList()[0];
    e->setEmailTitle(QStringLiteral("home"));
    // The local variable hides the fixture's method of the same name, so the call needs this-> to
    // reach the method.
    ObjectContext* context = this->context();
    context->remove(MerchantBC(app()).merchantInfoList()[0]);
    context->remove(EtcBC(app()).etcInfoList()[0]);
    // The first fax in store order is "office", created before "again", so "again" is the one
    // expected to remain.
    context->remove(FaxBC(app()).faxInfoList()[0]);
    // One save through the e-mail store writes the new title and the three removals from other
    // stores, since they all wait in the same context.
    ASSERT_TRUE(EmailBC(app()).saveCurrentContext());
    reopen();
    EXPECT_EQ(EmailBC(app()).emailInfoList()[0]->emailTitle(), QStringLiteral("home"));
    EXPECT_TRUE(MerchantBC(app()).merchantInfoList().isEmpty());
    EXPECT_TRUE(EtcBC(app()).etcInfoList().isEmpty());
    ASSERT_EQ(FaxBC(app()).faxInfoList().size(), 1);
    EXPECT_EQ(FaxBC(app()).faxInfoList()[0]->faxTitle(), QStringLiteral("again"));
}

} // namespace
