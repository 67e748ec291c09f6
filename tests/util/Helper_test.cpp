#include <gtest/gtest.h>

#include <limits>

#include <QByteArray>
#include <QString>

#include "util/Helper.h"

// Digests, ciphertexts, MACs and Base64 texts were computed once with the openssl command line:
//   printf '<text>' | openssl md5
//   printf '<text>' | openssl enc -aes-128-cbc -K <md5 of key text> -iv 00000000000000000000000000000000
//   printf '<text>' | openssl enc -des-ede-cbc -K <key> -iv 0000000000000000
//   printf '<text>' | openssl md5 -binary | openssl enc ... | head -c 4      (the MAC)
//   <bytes 0..n-1> | openssl base64                                          (LF turned into CRLF)
// Check digits were worked out by hand and with a short script outside this code.
namespace
{

// The MD5 digest of this text, 16 bytes whatever the text's length, serves as the AES key. The
// 3DES text below is the key itself, 32 hex digits for 16 bytes.
const QString aesKeyText = QStringLiteral("TESTAESKEY12345");
const QString desKeyHex = QStringLiteral("00112233445566778899AABBCCDDEEFF");

QByteArray hex(const char* text)
{
    // Qt's decoder keeps the expected bytes independent of Helper::hexToByte. It skips characters
    // that are not hexadecimal, so a mistyped vector comes out shorter instead of failing here.
    return QByteArray::fromHex(text);
}

TEST(Helper, Md5OfBytesAndOfUtf8Texts)
{
    struct Case {
        const char* utf8;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"1234", "81DC9BDB52D04DC20036DBD8313ED055"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        // A Persian password digests its UTF-8 bytes, not as empty input.
        {"\u0633\u0644\u0627\u0645", "78903C575B0DDA53C4A7644A2DD36D0E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Helper::byteToHex(Helper::md5ByteWithStringInput(QString::fromUtf8(c.utf8))),
                  QLatin1String(c.digest));
        EXPECT_EQ(Helper::md5Byte(QByteArray(c.utf8)), hex(c.digest));
    }
}

TEST(Helper, HexBothWays)
{
    EXPECT_EQ(Helper::byteToHex(QByteArray("\x0a\xff", 2)), QLatin1String("0AFF"));
    EXPECT_EQ(Helper::byteToHex(QByteArray()), QLatin1String(""));
    struct Case {
        const char* text;
        // The rows give the length, since a QByteArray made from the pointer alone would stop at
        // the zero byte of the 00 row.
        QByteArray bytes;
    } cases[] = {
        {"0AF", QByteArray("\x0a", 1)},      // trailing odd character dropped
        {"0aFf", QByteArray("\x0a\xff", 2)}, // either case
        {"00", QByteArray("\x00", 1)},
        {"A", QByteArray()},
        {"", QByteArray()},
        {"0G", QByteArray()},   // not hexadecimal: nothing
        {"0A 1", QByteArray()}, // a blank inside a pair
        {"-1", QByteArray()},
    };
    // One bad pair empties the whole result: 0A 1 splits into 0A and a blank with 1, and the good
    // first byte is lost too.
    for (const Case& c : cases)
        EXPECT_EQ(Helper::hexToByte(QString::fromLatin1(c.text)), c.bytes) << c.text;
}

TEST(Helper, EncryptMessageTakesTheKeyByCipher)
{
    struct Case {
        EncryptionType type;
        QString key;
        const char* utf8;
        const char* cipher;
    } cases[] = {
        {aesType, aesKeyText, "HALVORA|101", "A74D1F28D195F492D07EEABA81B343BB"},
        {aesType, aesKeyText, "\u0633\u0644\u0627\u0645", "817D16511DEC37BF687BF0B07379AC0D"},
        {tripleDesType, desKeyHex, "HALVORA|101", "D520B9011C6EE2E126D0976711F588A8"},
        {tripleDesType, desKeyHex.toLower(), "HALVORA|101", "D520B9011C6EE2E126D0976711F588A8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(Helper::encryptMessage(true, text, c.key, c.type), hex(c.cipher));
        EXPECT_EQ(Helper::encryptMessage(true, text.toUtf8(), c.key, c.type), hex(c.cipher));
        EXPECT_EQ(Helper::encryptMessage(false, hex(c.cipher), c.key, c.type), text.toUtf8());
    }
    // A 3DES key text that is not 32 hex digits gives no cipher, hence nothing.
    for (const char* key : {"", "0011", "ZZ112233445566778899AABBCCDDEEFF"})
        EXPECT_FALSE(Helper::encryptMessage(true, QByteArray("x"), key, tripleDesType).has_value()) << key;
    // Deciphering with the wrong key fails on the padding.
    EXPECT_FALSE(
        Helper::encryptMessage(false, hex("A74D1F28D195F492D07EEABA81B343BB"), QStringLiteral("OTHER"), aesType)
            .has_value());
}

TEST(Helper, MacAndItsCheck)
{
    // Empty data has a MAC as well, because its MD5 digest is 16 bytes like the others.
    struct Case {
        EncryptionType type;
        QString key;
        const char* data;
        const char* mac;
    } cases[] = {
        {tripleDesType, desKeyHex, "HALVORA|101", "4C084D14"},
        {tripleDesType, desKeyHex, "", "AA94EB7E"},
        {aesType, aesKeyText, "HALVORA|101", "086B1ABF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Helper::createEncMac(QByteArray(c.data), c.key, c.type), hex(c.mac));
        EXPECT_TRUE(Helper::checkSum(QByteArray(c.data), hex(c.mac), c.key, c.type));
        QByteArray wrong = hex(c.mac);
        // Only the lowest bit of the last byte changes, 4C084D14 to 4C084D15 in the first row, so
        // the check has to compare all four bytes.
        wrong[3] = static_cast<char>(wrong[3] ^ 1);
        EXPECT_FALSE(Helper::checkSum(QByteArray(c.data), wrong, c.key, c.type));
        EXPECT_FALSE(Helper::checkSum(QByteArray(c.data) + "x", hex(c.mac), c.key, c.type));
    }
    // No key, no MAC: an empty MAC must not pass the check.
    EXPECT_TRUE(Helper::createEncMac("HALVORA", QString(), tripleDesType).isEmpty());
    EXPECT_FALSE(Helper::checkSum("HALVORA", QByteArray(), QString(), tripleDesType));
}

QByteArray firstBytes(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

TEST(Helper, Base64LinesAndTolerantDecoder)
{
    // 48 bytes make 64 characters, one full line. A break goes only between lines: 49 bytes add a
    // second line for one byte, and 100 split into 48, 48 and 4.
    const QString line1 = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4v");
    struct Case {
        int length;
        QString text;
    } cases[] = {
        {0, ""},
        {1, "AA=="},
        {2, "AAE="},
        {3, "AAEC"},
        {48, line1}, // exactly one full line: no line break after it
        {49, line1 + "\r\nMA=="},
        {100, line1 + "\r\nMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5f\r\nYGFiYw=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Helper::encodeToBase64(firstBytes(c.length)), c.text);
        EXPECT_EQ(Helper::decodeFromBase64(c.text), firstBytes(c.length));
    }
    // Characters outside the alphabet are skipped wherever they stand.
    EXPECT_EQ(Helper::decodeFromBase64(QStringLiteral(" A\nA-E*C\t")), firstBytes(3));
    // Without padding two characters carry 12 bits: one whole byte, and four bits that are
    // dropped.
    EXPECT_EQ(Helper::decodeFromBase64(QStringLiteral("AA")), firstBytes(1));
    // A null text gives a null array, and an empty one gives an array that is empty but not null,
    // so a caller can tell them apart.
    EXPECT_TRUE(Helper::decodeFromBase64(QString()).isNull());
    EXPECT_FALSE(Helper::decodeFromBase64(QStringLiteral("")).isNull());
    EXPECT_TRUE(Helper::decodeFromBase64(QStringLiteral("!!")).isEmpty());
}

// Every byte value at every position and every length up to a few lines, against Qt's encoder with
// the lines cut by hand; appended after a text already there, that text stays.
TEST(Helper, Base64MatchesAPlainEncoderForAllBytes)
{
    for (int length = 0; length <= 260; ++length) {
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>((i * 37 + length * 11) & 0xFF));
        const QByteArray flat = bytes.toBase64();
        QString expected;
        for (qsizetype i = 0; i < flat.size(); i += 64)
            expected += (i ? QStringLiteral("\r\n") : QString()) + QString::fromLatin1(flat.mid(i, 64));
        SCOPED_TRACE(length);
        EXPECT_EQ(Helper::encodeToBase64(bytes), expected);
        QString message = QStringLiteral("138#");
        Helper::appendBase64(message, bytes);
        EXPECT_EQ(message, QStringLiteral("138#") + expected);
    }
}

TEST(Helper, ControlNumberAndIdentifiers)
{
    // Weights 2 to 7 run from the last digit leftwards, and the check digit is 11 minus the sum's
    // remainder by 11, or 0 for a remainder of 0 or 1. For 123 the sum is 6 + 6 + 4 = 16, the
    // remainder 5 and the digit 6.
    struct Case {
        const char* digits;
        int check;
    } cases[] = {
        {"123", 6},
        {"", 0},
        {"28", 0} /* sum 22, r = 0 */,
        {"37", 0} /* sum 23, r = 1 */,
        {"12345678", 5},
        /* weights restart at 2 after 7 */ {"5", 1},
        {"9876543210", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper::getControlNumber(QString::fromLatin1(c.digits)), c.check) << c.digits;

    // The last digit checks those before it: 123456789 has the sum 174, remainder 9 and check
    // digit 2.
    struct Bill {
        const char* bill;
        bool valid;
    } bills[] = {
        {"1234567892", true},  {"1234567891", false}, {"123456789", false}, // 9 characters never
        {"123456789X", false}, {"", false},
    };
    for (const Bill& b : bills)
        EXPECT_EQ(Helper::checkBillId(QString::fromLatin1(b.bill)), b.valid) << b.bill;

    // The last two digits are checks. For 123438 the first covers 1234: sum 30, remainder 8, digit
    // 3. The second covers the bill identifier followed by 12343: sum 234, remainder 3, digit 8.
    struct Payment {
        const char* payment;
        const char* bill;
        bool valid;
    } payments[] = {
        {"123438", "1234567892", true},  {"123448", "1234567892", false}, // first check digit wrong
        {"123437", "1234567892", false},                                  // second check digit wrong
        {"123438", "1234567891", false},                                  // second digit covers the bill identifier
        {"123438", "1234", false},                                        // bill identifier too short
        {"1", "1234567892", false},      {"", "1234567892", false},
    };
    for (const Payment& p : payments)
        EXPECT_EQ(Helper::checkPaymentID(QString::fromLatin1(p.payment), QString::fromLatin1(p.bill)), p.valid)
            << p.payment << " " << p.bill;
}

TEST(Helper, AmountsAre64Bit)
{
    // getRealAmount reads the number at the start without its sign and stops at
    // 9223372036854775807, the 64-bit limit. getThreePoint goes by the digits alone, so longer
    // amounts stay whole and digits after a letter count too: 12a3 gives 12 and 123.
    // 18446744073709551617 is 2^64 + 1 and would wrap to 1.
    struct Case {
        const char* text;
        const char* real;
        const char* grouped;
    } cases[] = {
        {"12", "12", "12"},
        {"1234567", "1234567", "1,234,567"},
        {"1,234,567", "1", "1,234,567"}, // already grouped stays grouped
        {"-1234", "1234", "1,234"},
        {"3000000000", "3000000000", "3,000,000,000"}, // above 2^31 - 1
        {"123456789012345678", "123456789012345678", "123,456,789,012,345,678"},
        {" 123456", "123456", "123,456"}, // a leading blank never gives a leading ","
        {"+123456", "123456", "123,456"},
        {"12a3", "12", "123"},
        {"", "0", ""},
        {"abc", "0", ""},
        {"99999999999999999999", "9223372036854775807", "99,999,999,999,999,999,999"},
        {"18446744073709551617", "9223372036854775807", "18,446,744,073,709,551,617"}, // wraps 2^64 if unchecked
        {"-9223372036854775808", "9223372036854775807", "9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::getRealAmount(QString::fromLatin1(c.text)), QLatin1String(c.real));
        EXPECT_EQ(Helper::getThreePoint(QString::fromLatin1(c.text)), QLatin1String(c.grouped));
    }
    EXPECT_EQ(Helper::ConvertIntToString(3000000000LL), QLatin1String("3000000000"));
    EXPECT_EQ(Helper::ConvertIntToString(-5), QLatin1String("-5"));
}

TEST(Helper, DigitGrouping)
{
    struct Case {
        const char* text;
        int n;
        const char* splitter;
        const char* result;
    } cases[] = {
        {"1234 5678", 4, " ", "1234 5678 "},
        {"1234567890123456", 4, " ", "1234 5678 9012 3456 "},
        {"12345", 4, " ", "1234 5"},
        {"12-34a5", 2, "-", "12-34-5"},
        {"1234", 1, "-", "12-3-4-"}, // no splitter right after the text's first character
        {"", 4, " ", ""},
        {"1234", 0, " ", "1234"}, // no group size: the digits alone
        {"1234", -2, " ", "1234"},
    };
    // Other characters are dropped before grouping, so a text already split is not split twice.
    // The splitter follows a full group even at the end: eight digits in fours end in a blank,
    // 12345 does not.
    for (const Case& c : cases)
        EXPECT_EQ(Helper::getSplitedString(QString::fromLatin1(c.text), c.n, QString::fromLatin1(c.splitter)),
                  QLatin1String(c.result))
            << c.text << " / " << c.n;
}

TEST(Helper, TextHelpers)
{
    EXPECT_EQ(Helper::getFormatedDate("14030115"), QLatin1String("1403/01/15"));
    EXPECT_EQ(Helper::getFormatedDate("1403011"), QLatin1String("1403011"));
    EXPECT_EQ(Helper::getFormatedDate("140301151"), QLatin1String("140301151"));

    // The search runs left to right and matches do not overlap, so aaa gives b and a left-over a.
    // Text put in is not searched again, or replacing a by aa would never end.
    struct Replace {
        const char* text;
        const char* search;
        const char* with;
        const char* result;
    } replaces[] = {
        {"12 34 56", " ", "", "123456"}, {"123456", " ", "", "123456"}, {"aaa", "aa", "b", "ba"},
        {"aXa", "a", "aa", "aaXaa"},     {"abc", "", "x", "abc"},       {"", "a", "b", ""},
    };
    for (const Replace& r : replaces)
        EXPECT_EQ(Helper::replace(r.text, r.search, r.with), QLatin1String(r.result)) << r.text;

    EXPECT_EQ(Helper::removeChar("1,234,567", ","), QLatin1String("1234567"));
    EXPECT_EQ(Helper::removeChar("1,234", ""), QLatin1String("1,234"));
    EXPECT_EQ(Helper::removeChar("1,234", QString()), QLatin1String("1,234"));

    // A text counts when the number at its start is not 0, or when it is exactly 0. So 7x passes
    // with 7, while 00 and abc both read as 0 and fail.
    struct Digit {
        const char* text;
        bool digit;
        qint64 value;
    } digits[] = {
        {"0", true, 0},    {"00", false, 0}, {"12", true, 12}, {"-3", true, -3},
        {"abc", false, 0}, {"", false, 0},   {"7x", true, 7},  {"4000000000", true, 4000000000LL},
    };
    for (const Digit& d : digits) {
        // No row expects -99, so a value left unwritten is noticed, also on refused texts.
        qint64 value = -99;
        EXPECT_EQ(Helper::checkIsDigit(d.text, &value), d.digit) << d.text;
        EXPECT_EQ(value, d.value) << d.text;
        EXPECT_EQ(Helper::checkIsDigit(d.text), d.digit) << d.text;
    }

    // The first four parts between dots are read as numbers: leading zeros go, an empty or
    // lettered part becomes 0, and a fifth part is dropped. With fewer than four parts the text
    // stays.
    struct Dotted {
        const char* text;
        const char* result;
    } dotted[] = {
        {"010.001.002.003", "10.1.2.3"}, {"192.168.1", "192.168.1"}, // three parts: unchanged
        {"1.2.3.4.5", "1.2.3.4"},        {"1..2.3", "1.0.2.3"},      {"a.b.c.d", "0.0.0.0"}, {"", ""},
    };
    for (const Dotted& d : dotted)
        EXPECT_EQ(Helper::ConvertArabicNumberToEnglish(d.text), QLatin1String(d.result)) << d.text;
}

} // namespace
