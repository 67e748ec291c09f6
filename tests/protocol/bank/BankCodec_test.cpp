/*
 * Checks the test-side bank codec against values computed outside it, because other tests rely on
 * it to build replies and read commands. It starts with the hash, cipher and MAC primitives, goes
 * on to Base64 line breaking, and then covers whole messages, which combine these pieces. Damaged
 * commands must be refused, and reply fields must be joined in a fixed order.
 */
#include "tests/support/bank/BankCodec.h"

#include <gtest/gtest.h>

// Expected values computed once with the openssl command line, e.g.
//   printf '%s' "$P" | openssl enc -aes-128-cbc -K <md5 of key text> -iv 00000000000000000000000000000000
//   printf '%s' "$P" | openssl enc -des-ede-cbc -K <encKey> -iv 0000000000000000
//   printf '%s' "$P" | openssl dgst -md5 -binary | openssl enc -des-ede-cbc -K <macKey> -iv 0000000000000000

namespace
{

const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
const QByteArray aesKey = QByteArray::fromHex("bca1e52a48f5437f02ca566ed5d76126"); // md5 of the key text
const QByteArray encKey = QByteArray::fromHex("0123456789ABCDEFFEDCBA9876543210");
const QByteArray macKey = QByteArray::fromHex("89ABCDEF0123456776543210FEDCBA98");
// 53 bytes long, so padding brings it to 64 bytes under AES and 56 under Triple DES. The closing
// '|' belongs to the text and has to survive decoding.
const QByteArray body = "7.2.1.32250|170000000012345|65|6037991234567890|1234|";
const QString replyText = QStringLiteral("170000000012345|10|1000~2000|14010203101112");

} // namespace

TEST(BankCodec, PrimitivesMatchOpenSslCommandLine)
{
    EXPECT_EQ(BankCodec::md5("").toHex(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(BankCodec::md5(body).toHex(), "7d7358f81394a1a368a1f533b11cf9d8");
    EXPECT_EQ(BankCodec::aesKeyOfText(aesKeyText), aesKey);
    EXPECT_EQ(BankCodec::aesEncrypt(aesKey, body).toHex(),
              "c6ca49094c4e8b80069220b3f05178cb8c66b5355db492e96e080e7686b1b5dbc21c0037205344ba3af72999d239f3a0"
              "8fd2069a20caaa849ccfb4dd95fcfdb2");
    EXPECT_EQ(BankCodec::tripleDesEncrypt(encKey, body).toHex(),
              "0907a50d4cc3bc21ed2bf08bac81778ddb4f90f5708053920ba77afcfed8ddf1c8aefeb4fd5a2f2702e169e1d028da0a"
              "64fd99b238e7cf94");
    // Three bytes still fill one whole 8-byte block, since padding is added.
    EXPECT_EQ(BankCodec::tripleDesEncrypt(encKey, "abc").toHex(), "9a6b3e68c3245c62");
    // The MAC encrypts the MD5 digest of the plain text, not the text itself, and is four bytes
    // long.
    EXPECT_EQ(BankCodec::mac(macKey, body).toHex(), "6bed361d");
}

TEST(BankCodec, Base64BreaksLinesAfter64Characters)
{
    const QByteArray cipher = BankCodec::aesEncrypt(aesKey, body); // 64 bytes: 88 characters
    EXPECT_EQ(BankCodec::base64Lines(cipher),
              "xspJCUxOi4AGkiCz8FF4y4xmtTVdtJLpbggOdoaxtdvCHAA3IFNEujr3KZnSOfOg\r\nj9IGmiDKqoScz7Tdlfz9sg==");
    // 48 bytes make exactly 64 characters and get no break, so none is left at the end of a full
    // line. One byte more makes 68 characters and brings the first break.
    EXPECT_EQ(BankCodec::base64Lines(QByteArray(48, 'x')).count(QLatin1Char('\n')), 0); // exactly one line
    EXPECT_EQ(BankCodec::base64Lines(QByteArray(49, 'x')).count(QLatin1Char('\n')), 1);
    // Blanks and line breaks are skipped, and the surplus "==" after twelve complete characters
    // adds no bytes.
    EXPECT_EQ(BankCodec::base64Lenient(" xspJ\r\nCUxO i4AG==\n"), QByteArray::fromBase64("xspJCUxOi4AG"));
}

TEST(BankCodec, EncodesRepliesAsTheOpenSslVectors)
{
    // ReplyMessage_test.cpp deciphers these same two literals, which ties this encoder and the
    // decipher functions to the same bytes.
    EXPECT_EQ(BankCodec::encodeAesReply(replyText, aesKeyText, "13"),
              "13#lLZEwRQSEe+5kRXa64QwlAgYpi09+MtnPxJ3SPRAomWl5YfgxNO0UAhgE3Zd4sLW");
    EXPECT_EQ(BankCodec::encodeTripleDesReply(replyText, 0x01, encKey, macKey),
              "AcIjXzzeRm2HpHLRnXwfwv6iEunzOtKQXumH8V85YaFm2OQcsJW+/6wRpTDTYWp0\r\neTHPCrk=");
}

TEST(BankCodec, DecodesCommandsOfBothForms)
{
    const QString aesMessage = "138#" + BankCodec::base64Lines(QByteArray::fromHex(
                                            "c6ca49094c4e8b80069220b3f05178cb8c66b5355db492e96e080e7686b1b5dbc21c00"
                                            "37205344ba3af72999d239f3a08fd2069a20caaa849ccfb4dd95fcfdb2"));
    const auto aes = BankCodec::decodeAesCommand(aesMessage, aesKeyText);
    ASSERT_TRUE(aes.has_value());
    EXPECT_EQ(aes->prefix, "138");
    EXPECT_EQ(aes->plain, QString::fromUtf8(body));

    // Laid out as header, MAC, ciphertext. The MAC and the ciphertext are the values the
    // primitives test expects for the same body, so decoding must give that body back.
    const QByteArray raw = QByteArray::fromHex("09") + QByteArray::fromHex("6bed361d") +
                           QByteArray::fromHex("0907a50d4cc3bc21ed2bf08bac81778ddb4f90f5708053920ba77afcfed8ddf1c8ae"
                                               "feb4fd5a2f2702e169e1d028da0a64fd99b238e7cf94");
    const auto des = BankCodec::decodeTripleDesCommand(BankCodec::base64Lines(raw), encKey, macKey);
    ASSERT_TRUE(des.has_value());
    EXPECT_EQ(des->header, 0x09);
    EXPECT_EQ(des->plain, QString::fromUtf8(body));
}

TEST(BankCodec, RefusesDamagedCommands)
{
    QString error;
    EXPECT_FALSE(BankCodec::decodeAesCommand("no hash here", aesKeyText, &error));
    EXPECT_FALSE(error.isEmpty());
    // Four Base64 characters decode to three bytes, well short of a 16-byte block. The error
    // argument is optional and left out here.
    EXPECT_FALSE(BankCodec::decodeAesCommand("13#AAAA", aesKeyText)); // not a whole block

    QByteArray raw =
        QByteArray::fromHex("09") + BankCodec::mac(macKey, body) + BankCodec::tripleDesEncrypt(encKey, body);
    // Index 2 is the second MAC byte; the ciphertext stays intact, so only the MAC comparison can
    // refuse this command.
    raw[2] = static_cast<char>(raw[2] ^ 0x01);
    // Emptied so that the message from the earlier refusal can't be taken for this one.
    error.clear();
    EXPECT_FALSE(BankCodec::decodeTripleDesCommand(BankCodec::base64Lines(raw), encKey, macKey, &error));
    EXPECT_EQ(error, "MAC mismatch");
    // A lone header byte has no room for the four MAC bytes.
    EXPECT_FALSE(BankCodec::decodeTripleDesCommand(BankCodec::base64Lines("\x01"), encKey, macKey));
}

TEST(BankCodec, ReplyFieldsAddDateAndPushedCommand)
{
    // The date and the pushed command code are optional and come last, in that order; when left
    // out they add no separator.
    EXPECT_EQ(BankCodec::replyFields("1", 10, "a~b"), "1|10|a~b");
    EXPECT_EQ(BankCodec::replyFields("1", 10, "a", QString("14010203101112")), "1|10|a|14010203101112");
    EXPECT_EQ(BankCodec::replyFields("1", 10, "110~2", QString("x"), 116), "1|10|110~2|x|116");
}
