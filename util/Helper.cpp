#include "util/Helper.h"

#include <algorithm>
#include <limits>

#include <QStringList>

#include <openssl/evp.h>

#include "util/Encryptor.h"
#include "util/Strings.h"

namespace
{

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Sign and magnitude of the leading integer, the magnitude clamped to the 64-bit range.
struct LeadingInteger {
    bool negative = false;
    quint64 magnitude = 0;
};

LeadingInteger leadingInteger(const QString& text)
{
    LeadingInteger result;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        result.negative = text.at(i) == u'-';
        ++i;
    }
    // The limit is 2^63, one above the largest qint64, so that the smallest negative value can
    // still be told from overflow.
    const quint64 limit = static_cast<quint64>(std::numeric_limits<qint64>::max()) + 1;
    for (; i < text.size() && isAsciiDigit(text.at(i)); ++i) {
        // Past the 64-bit range the value stays clamped at the limit.
        const quint64 digit = static_cast<quint64>(text.at(i).unicode() - u'0');
        // Tests before multiplying, so the product can't wrap. With 922337203685477580 read so
        // far, a next digit 8 reaches the limit exactly and a 9 is clamped to it.
        result.magnitude = result.magnitude > (limit - digit) / 10 ? limit : result.magnitude * 10 + digit;
    }
    return result;
}

int base64Value(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A';
    if (c >= u'a' && c <= u'z')
        return c.unicode() - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

} // namespace

qint64 Helper::integerValue(const QString& text)
{
    const LeadingInteger v = leadingInteger(text);
    const quint64 max = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // A magnitude of 2^63 can't be negated as a qint64, so it is answered with the minimum
    // directly.
    if (v.negative)
        return v.magnitude > max ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(v.magnitude);
    return v.magnitude > max ? std::numeric_limits<qint64>::max() : static_cast<qint64>(v.magnitude);
}

QString Helper::getFormatedDate(const QString& text)
{
    // Only the length is tested: "14030705" becomes "1403/07/05", and a text of any other length
    // comes back as it is.
    if (text.size() != 8)
        return text;
    return text.left(4) + QLatin1Char('/') + text.mid(4, 2) + QLatin1Char('/') + text.mid(6, 2);
}

std::optional<QByteArray> Helper::encryptMessage(bool encrypt, const QString& message, const QString& hexKey,
                                                 EncryptionType type)
{
    return encryptMessage(encrypt, message.toUtf8(), hexKey, type);
}

std::optional<QByteArray> Helper::encryptMessage(bool encrypt, const QByteArray& message, const QString& hexKey,
                                                 EncryptionType type)
{
    // For AES the key is the MD5 of the hex text's characters, not of the bytes they spell, so
    // upper and lower case give different keys. Triple DES decodes the text and needs 32 hex
    // digits; a malformed one yields an empty key, which Encryptor refuses.
    const QByteArray key = type == aesType ? md5ByteWithStringInput(hexKey) : hexToByte(hexKey);
    const Encryptor encryptor(key, type);
    return encrypt ? encryptor.encrypt(message) : encryptor.decrypt(message);
}

QString Helper::getRealAmount(const QString& text)
{
    const quint64 max = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // The sign is dropped and reading stops at the first non-digit: "-250 x" gives "250", "1,500"
    // gives "1", and an empty text gives "0".
    const quint64 magnitude = leadingInteger(text).magnitude;
    return QString::number(magnitude > max ? max : magnitude);
}

QString Helper::getThreePoint(const QString& text)
{
    // Everything but digits is dropped, signs and decimal points included: "-1234567" gives
    // "1,234,567". Callers that need a sign or a fraction add it afterwards.
    QString digits;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A "," goes between digits only: before each digit whose count from the right is a multiple of 3.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(digits.at(i));
    }
    return grouped;
}

bool Helper::checkSum(const QByteArray& data, const QByteArray& mac, const QString& macKey, EncryptionType type)
{
    const QByteArray computed = createEncMac(data, macKey, type);
    // The size test matters when the MAC couldn't be computed: the empty result would otherwise
    // equal an empty mac.
    return computed.size() == 4 && computed == mac;
}

QByteArray Helper::createEncMac(const QByteArray& data, const QString& hexKey, EncryptionType type)
{
    // The 16-byte digest enciphers to 24 bytes with triple DES or 32 with AES, of which the first
    // four are the MAC.
    const auto enciphered = encryptMessage(true, md5Byte(data), hexKey, type);
    if (!enciphered || enciphered->size() < 4)
        return QByteArray();
    return enciphered->left(4);
}

QByteArray Helper::hexToByte(const QString& text)
{
    QByteArray bytes;
    if (text.size() >= 2)
        bytes.reserve(text.size() / 2); // an empty text keeps giving the null array
    // Works in pairs, so an odd last digit is left out: "0A1F3" gives the bytes 0A 1F. One bad
    // pair voids the whole result.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexValue(text.at(i));
        const int low = hexValue(text.at(i + 1));
        if (high < 0 || low < 0)
            return QByteArray();
        bytes.append(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

QString Helper::byteToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray Helper::md5Byte(const QByteArray& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fetched once: the legacy EVP_md5() handle makes OpenSSL 3 look MD5 up again on every digest.
    static const EVP_MD* const md5 = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    if (EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), digest, &length, md5, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length));
}

QByteArray Helper::md5ByteWithStringInput(const QString& text)
{
    return md5Byte(text.toUtf8());
}

QByteArray Helper::decodeFromBase64(const QString& text)
{
    // Null stays null, while any other text gives a non-null array even if nothing in it decodes.
    if (text.isNull())
        return QByteArray();
    QByteArray bytes("");
    bytes.reserve(text.size() / 4 * 3 + 3);
    quint32 accumulator = 0;
    int bits = 0;
    for (const QChar c : text) {
        const int value = base64Value(c);
        // Line breaks and "=" are skipped here, so wrapped text from encodeToBase64 decodes
        // directly.
        if (value < 0)
            continue;
        // Old bits shift out at the top harmlessly, as only the lowest "bits" bits are still
        // pending. "TWE=" brings in 18 bits: two bytes, "Ma", and two left-over bits that are
        // dropped.
        accumulator = (accumulator << 6) | static_cast<quint32>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.append(static_cast<char>((accumulator >> bits) & 0xFF));
        }
    }
    return bytes;
}

QString Helper::encodeToBase64(const QByteArray& bytes)
{
    QString lines;
    appendBase64(lines, bytes);
    return lines;
}

void Helper::appendBase64(QString& out, const QByteArray& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype n = bytes.size();
    const qsizetype chars = (n + 2) / 3 * 4;
    const qsizetype breaks = chars > 0 ? (chars - 1) / 64 : 0; // a CRLF after every 64 but the last line
    const qsizetype start = out.size();
    out.resize(start + chars + 2 * breaks);
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype i = 0;
    // Line by line: 48 bytes give the 64 characters of a full line.
    while (i < n) {
        if (i > 0) {
            *to++ = u'\r';
            *to++ = u'\n';
        }
        const qsizetype lineEnd = std::min<qsizetype>(n, i + 48);
        for (; i + 3 <= lineEnd; i += 3) {
            const quint32 v = (quint32(from[i]) << 16) | (quint32(from[i + 1]) << 8) | from[i + 2];
            *to++ = char16_t(alphabet[(v >> 18) & 63]);
            *to++ = char16_t(alphabet[(v >> 12) & 63]);
            *to++ = char16_t(alphabet[(v >> 6) & 63]);
            *to++ = char16_t(alphabet[v & 63]);
        }
        if (const qsizetype rest = lineEnd - i; rest > 0) { // only on the last line
            const quint32 v = (quint32(from[i]) << 16) | (rest > 1 ? quint32(from[i + 1]) << 8 : 0);
            *to++ = char16_t(alphabet[(v >> 18) & 63]);
            *to++ = char16_t(alphabet[(v >> 12) & 63]);
            *to++ = rest > 1 ? char16_t(alphabet[(v >> 6) & 63]) : u'=';
            *to++ = u'=';
            i = lineEnd;
        }
    }
}

QString Helper::replace(const QString& text, const QString& search, const QString& replacement)
{
    // Qt would insert the replacement around every character for an empty search text.
    if (search.isEmpty())
        return text;
    QString result = text;
    return result.replace(search, replacement);
}

bool Helper::checkBillId(const QString& billId)
{
    if (billId.size() < 10)
        return false;
    const QChar last = billId.back();
    // The last digit must be the control digit of all those before it: "1234567892" passes, since
    // 123456789 gives 2.
    return isAsciiDigit(last) && last.unicode() - u'0' == getControlNumber(billId.chopped(1));
}

bool Helper::checkPaymentID(const QString& paymentId, const QString& billId)
{
    if (billId.size() < 5 || paymentId.size() < 2)
        return false;
    // The second-to-last digit covers the payment ID's own digits before it. The last one covers
    // the whole bill ID followed by the payment ID up to and including that digit, which ties the
    // two together.
    const QChar second = paymentId.at(paymentId.size() - 2);
    const QChar last = paymentId.back();
    if (!isAsciiDigit(second) || second.unicode() - u'0' != getControlNumber(paymentId.chopped(2)))
        return false;
    return isAsciiDigit(last) && last.unicode() - u'0' == getControlNumber(billId + paymentId.chopped(1));
}

// Weights run 2 to 7 from the right and start over. For "12345" the sum is 10+12+12+10+6 = 50, the
// remainder by 11 is 6, and the result is 5. Remainders 0 and 1 both give 0, so the result is a
// single digit. A non-digit adds nothing but still uses up a weight.
int Helper::getControlNumber(const QString& digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (isAsciiDigit(c))
            sum += (c.unicode() - u'0') * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QString Helper::getSplitedString(const QString& text, int index, const QString& splitter)
{
    // Existing splitters go first, so text that is already split can be passed again.
    const QString source = removeChar(text, splitter);
    QString result;
    int kept = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (!isAsciiDigit(source.at(i)))
            continue;
        result.append(source.at(i));
        ++kept;
        // A full last group is followed by a splitter too: "12345678" with 4 and "-" gives
        // "1234-5678-". An index of zero or less adds none and never reaches the modulo.
        if (index > 0 && kept % index == 0 && i != 0)
            result.append(splitter);
    }
    return result;
}

bool Helper::checkIsDigit(const QString& text, qint64* numberValue)
{
    const qint64 value = integerValue(text);
    if (numberValue)
        *numberValue = value;
    // A zero value counts only when the text is exactly "0", because unreadable text also parses
    // to 0. The value is handed out in either case.
    return text == QLatin1String("0") || value != 0;
}

QString Helper::removeChar(const QString& text, const QString& removingChar)
{
    if (removingChar.isEmpty())
        return text;
    QString result = text;
    // Removes each occurrence of the whole text, not its characters one by one.
    return result.remove(removingChar);
}

QString Helper::ConvertIntToString(qint64 value)
{
    return QString::number(value);
}

QString Helper::ConvertArabicNumberToEnglish(const QString& text)
{
    const QStringList parts = Strings::split(text, QStringLiteral("."));
    if (parts.size() < 4)
        return text;
    QStringList numbers;
    for (int i = 0; i < 4; ++i)
        numbers.append(QString::number(integerValue(parts.at(i))));
    return numbers.join(QLatin1Char('.'));
}
