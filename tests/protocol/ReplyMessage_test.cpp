/*
 * Checks how encrypted bank replies are turned back into text, in an AES form and a Triple DES
 * form. Fixed vectors made with OpenSSL come first, then messages built with BankCodec and damaged
 * in one place at a time. The two forms report trouble differently: the AES form mostly gives an
 * empty text without a failure, the Triple DES form names a failure. The keys and the reply text
 * at the top are shared by the tests.
 */
#include "protocol/ReplyMessage.h"
#include "protocol/TripleDesReplyMessage.h"
#include "tests/support/bank/BankCodec.h"

#include <gtest/gtest.h>

namespace
{

const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
const QString encKeyHex = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
const QString macKeyHex = QStringLiteral("89ABCDEF0123456776543210FEDCBA98");
// The Triple DES reader takes the stored keys as hex text and the default key as bytes, while
// BankCodec takes bytes throughout, so both forms of the same keys are kept here.
const QByteArray encKey = QByteArray::fromHex(encKeyHex.toLatin1());
const QByteArray macKey = QByteArray::fromHex(macKeyHex.toLatin1());
const QByteArray defaultKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
const QString replyText = QStringLiteral("170000000012345|10|1000~2000|14010203101112");

} // namespace

// These messages do not come from BankCodec, so an error made alike in the codec and in the reader
// would still be noticed. The second one contains a line break inside its Base64.
TEST(ReplyMessage, ReadsTheOpenSslVectors)
{
    // Computed with openssl enc -aes-128-cbc / -des-ede-cbc and openssl dgst -md5.
    const DecipheredReply aes =
        ReplyMessage::decipher("13#lLZEwRQSEe+5kRXa64QwlAgYpi09+MtnPxJ3SPRAomWl5YfgxNO0UAhgE3Zd4sLW", aesKeyText);
    EXPECT_FALSE(aes.failure);
    EXPECT_EQ(aes.text, replyText);
    const DecipheredReply des = TripleDesReplyMessage::decipher(
        "AcIjXzzeRm2HpHLRnXwfwv6iEunzOtKQXumH8V85YaFm2OQcsJW+/6wRpTDTYWp0\r\neTHPCrk=", encKeyHex, macKeyHex,
        defaultKey);
    EXPECT_FALSE(des.failure);
    EXPECT_EQ(des.text, replyText);
}

// The "#" decides between the two outcomes. Without one the message is refused as InvalidMessage;
// with one, whatever cannot be deciphered gives an empty text and no failure, so callers must
// check for the empty text as well.
TEST(ReplyMessage, AesFormCases)
{
    const QString good = BankCodec::encodeAesReply(replyText, aesKeyText, "anything");
    const QString body = good.mid(good.indexOf('#') + 1);
    struct Case {
        QString message;
        bool fails;
        QString text;
    };
    const Case cases[] = {
        {good, false, replyText},
        {"#" + body, false, replyText},                                      // empty prefix
        {"x#" + body + "#ignored", false, replyText},                        // only field 1 is read
        {"13# " + QString(body).insert(8, "\r\n ") + " ", false, replyText}, // blanks and breaks are skipped
        {"13#" + body.left(body.size() - 6), false, ""},                     // cut: not whole blocks
        {"13#!!!!", false, ""},                                              // nothing of the alphabet
        {"13#", false, ""},
        {BankCodec::encodeAesReply(replyText, "another key"), false, ""}, // wrong key: bad padding
        {BankCodec::encodeAesReply(replyText, aesKeyText).remove('#'), true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        const DecipheredReply r = ReplyMessage::decipher(c.message, aesKeyText);
        EXPECT_EQ(r.failure.has_value(), c.fails) << c.message.toStdString();
        EXPECT_EQ(r.text, c.text) << c.message.toStdString();
        // The name is compared only when there is a failure, since reading an empty optional is
        // undefined.
        if (r.failure) {
            EXPECT_EQ(r.failure->name, "InvalidMessage");
        }
    }
}

TEST(ReplyMessage, TripleDesFormCases)
{
    const QString stored = BankCodec::encodeTripleDesReply(replyText, 0x01, encKey, macKey);
    const QString byDefault = BankCodec::encodeTripleDesReply(replyText, 0x0C, defaultKey, defaultKey);
    // The decoded message is one header byte, four MAC bytes, then the ciphertext. Index 3
    // therefore lies in the MAC, five bytes are header and MAC with nothing after them
    // (InvalidKey), and four are too few to hold even those (InvalidMessage).
    QByteArray flipped = BankCodec::base64Lenient(stored);
    flipped[3] = char(flipped[3] ^ 0x40); // inside the MAC
    QByteArray bodyFlipped = BankCodec::base64Lenient(stored);
    bodyFlipped[bodyFlipped.size() - 1] = char(bodyFlipped[bodyFlipped.size() - 1] ^ 0x01);
    const QByteArray raw = BankCodec::base64Lenient(stored);
    struct Case {
        const char* label;
        QString message;
        const char* failure; // nullptr: read
        QString text;
    };
    const Case cases[] = {
        {"stored keys", stored, nullptr, replyText},
        // The stored keys are the bank's: the default key every installation has reads nothing.
        {"default key (bit 0 clear)", byDefault, "InvalidKey", ""},
        {"stored header but default keys", BankCodec::encodeTripleDesReply(replyText, 0x01, defaultKey, defaultKey),
         "InvalidKey", ""},
        {"MAC changed", BankCodec::base64Lines(flipped), "InvalidKey", ""},
        {"ciphertext changed", BankCodec::base64Lines(bodyFlipped), "InvalidKey", ""},
        {"ciphertext cut", BankCodec::base64Lines(raw.left(raw.size() - 3)), "InvalidKey", ""},
        {"header and MAC only", BankCodec::base64Lines(raw.left(5)), "InvalidKey", ""},
        {"four bytes", BankCodec::base64Lines(raw.left(4)), "InvalidMessage", ""},
        {"empty", "", "InvalidMessage", ""},
        {"not Base64", "!!!!****", "InvalidMessage", ""},
    };
    for (const Case& c : cases) {
        const DecipheredReply r = TripleDesReplyMessage::decipher(c.message, encKeyHex, macKeyHex, defaultKey);
        // Both sides turn "no failure" into an empty string, so one comparison covers the readable
        // and the refused messages.
        EXPECT_EQ(r.failure ? r.failure->name.toStdString() : std::string(), c.failure ? c.failure : "") << c.label;
        EXPECT_EQ(r.text, c.text) << c.label;
    }
    // While the stored encryption key is the default key itself, the default key reads the reply.
    const QString defaultHex = QString::fromLatin1(defaultKey.toHex().toUpper());
    // byDefault was encrypted and authenticated with the default key. It is read here although
    // macKeyHex is a different key, so in this state the MAC is checked with the default key too.
    const DecipheredReply beforeExchange =
        TripleDesReplyMessage::decipher(byDefault, defaultHex, macKeyHex, defaultKey);
    EXPECT_FALSE(beforeExchange.failure);
    EXPECT_EQ(beforeExchange.text, replyText);
    const auto mismatch =
        TripleDesReplyMessage::decipher(BankCodec::base64Lines(flipped), encKeyHex, macKeyHex, defaultKey);
    ASSERT_TRUE(mismatch.failure);
    EXPECT_EQ(mismatch.failure->reason, "key is invalid");
}

TEST(ReplyMessage, BytesThatAreNotUtf8GiveTheEmptyText)
{
    // The length is given explicitly: 0xFF, 0xFE and the five characters "|10|x" make 7 bytes. The
    // key is the right one, so the empty text comes from the UTF-8 check and not from failed
    // deciphering.
    const QByteArray notUtf8("\xff\xfe|10|x", 7);
    const QByteArray cipher = BankCodec::aesEncrypt(BankCodec::aesKeyOfText(aesKeyText), notUtf8);
    EXPECT_EQ(ReplyMessage::decipher("13#" + BankCodec::base64Lines(cipher), aesKeyText).text, "");
    EXPECT_EQ(ReplyMessage::utf8Text(QString::fromUtf8("۱۲۳|مانده").toUtf8()), QString::fromUtf8("۱۲۳|مانده"));
}
