#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "util/EncryptionType.h"

// Stateless helpers shared by the whole client: hexadecimal and Base64, MD5, the bridge from a key text
// to the cipher, the 4-byte MAC, mod-11 check digits, and text helpers for amounts, card numbers, dates
// and dotted numbers. Amounts are 64-bit. Texts are digested and enciphered as their UTF-8 bytes.
//
// "Integer value" below reads like a C integer conversion: leading white space, an optional sign, then
// ASCII digits up to the first other character; 0 when there are none; clamped to the 64-bit range.
class Helper
{
public:
    // "yyyyMMdd" -> "yyyy/MM/dd"; any other length unchanged.
    static QString getFormatedDate(const QString& text);

    // Enciphers (encrypt true) or deciphers a message with a key text: for AES the key is the MD5 of the
    // key text's UTF-8 bytes, for 3DES the key text read as hexadecimal. Nothing when the cipher refuses.
    static std::optional<QByteArray> encryptMessage(bool encrypt, const QString& message, const QString& hexKey,
                                                    EncryptionType type = buildEncryptionType());
    static std::optional<QByteArray> encryptMessage(bool encrypt, const QByteArray& message, const QString& hexKey,
                                                    EncryptionType type = buildEncryptionType());

    // The absolute value of the text's integer value, in decimal.
    static QString getRealAmount(const QString& text);
    // The text's digits grouped by three with "," between digits (signs, blanks and other characters
    // dropped).
    static QString getThreePoint(const QString& text);

    // True when the 4-byte MAC of the data under the key text equals mac.
    static bool checkSum(const QByteArray& data, const QByteArray& mac, const QString& macKey,
                         EncryptionType type = buildEncryptionType());
    // The first 4 bytes of MD5(data) enciphered under the key text; empty when the cipher refuses the key.
    static QByteArray createEncMac(const QByteArray& data, const QString& hexKey,
                                   EncryptionType type = buildEncryptionType());

    // Pairs of hexadecimal digits from the start; a trailing odd character is dropped. Empty when the text
    // is shorter than 2 characters or a pair is not hexadecimal.
    static QByteArray hexToByte(const QString& text);
    // Two upper-case hexadecimal digits per byte.
    static QString byteToHex(const QByteArray& bytes);
    static QByteArray md5Byte(const QByteArray& bytes);
    // MD5 of the text's UTF-8 bytes (the same bytes as ASCII for ASCII texts).
    static QByteArray md5ByteWithStringInput(const QString& text);

    // A null text gives a null result; characters outside the Base64 alphabet (line breaks, "=") are
    // skipped.
    static QByteArray decodeFromBase64(const QString& text);
    // Standard Base64 with "=" padding and CRLF after every 64 output characters but the last line.
    static QString encodeToBase64(const QByteArray& bytes);
    // The same text appended to out (a message's prefix already in it): no text of its own is made.
    static void appendBase64(QString& out, const QByteArray& bytes);

    // Every occurrence of search replaced, scanning on after each replacement; an empty search gives the
    // text unchanged.
    static QString replace(const QString& text, const QString& search, const QString& replacement);

    // Bill identifier: at least 10 characters, the last the check digit of the rest.
    static bool checkBillId(const QString& billId);
    // Payment identifier: its last two characters are check digits over itself and the bill identifier.
    static bool checkPaymentID(const QString& paymentId, const QString& billId);
    // The mod-11 check digit (weights 2..7 from the right); a non-digit counts as 0.
    static int getControlNumber(const QString& digits);

    // The text's digits with the splitter after every index-th digit (so a multiple of index ends with
    // one). An index below 1 gives the digits alone.
    static QString getSplitedString(const QString& text, int index, const QString& splitter);
    // True when the text is "0" or its integer value is not 0; numberValue, when given, gets the value.
    static bool checkIsDigit(const QString& text, qint64* numberValue = nullptr);
    // The text with every occurrence of removingChar removed (nothing when that is empty).
    static QString removeChar(const QString& text, const QString& removingChar);
    static QString ConvertIntToString(qint64 value);
    // A dotted number (such as a typed IPv4 address) with each of its first four parts written as its
    // integer value; the text unchanged when it has fewer than four parts.
    static QString ConvertArabicNumberToEnglish(const QString& text);

    // The integer value described above.
    static qint64 integerValue(const QString& text);
};
