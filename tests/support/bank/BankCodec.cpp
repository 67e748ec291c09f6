/*
 * Turns plain reply text into the bank's wire messages and command messages back into text, for
 * both the AES and the 3DES form. The ciphers go through one OpenSSL helper; above it sit the
 * digest, MAC and Base64 steps, and the message encoders and decoders combine those. Nothing is
 * kept between calls, so the functions can be used in any order. A failed decryption comes back as
 * an empty optional, a failed encryption as an empty byte array.
 */
#include "tests/support/bank/BankCodec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace
{

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one whole message through a cipher in a single pass. OpenSSL takes the key as a bare
// pointer and reads as many bytes as the cipher needs (16 for AES-128, 24 for three-key 3DES), so
// the caller must supply that many.
std::optional<QByteArray> runCipher(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& data,
                                    bool encrypt)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    // The vector's length follows the cipher: 16 zero bytes for AES, 8 for 3DES.
    const QByteArray iv(EVP_CIPHER_get_iv_length(cipher), '\0');
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                          reinterpret_cast<const unsigned char*>(iv.constData()), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding can make the output up to one block longer than the input, so the buffer starts
    // larger and is cut to the bytes really written at the end.
    QByteArray out(data.size() + EVP_CIPHER_get_block_size(cipher) + 16, '\0');
    int written = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1)
        return std::nullopt;
    // When encrypting, this writes the last padded block; when decrypting, it checks the padding,
    // so a wrong key or a cut message usually fails here.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        return std::nullopt;
    out.resize(written + tail);
    return out;
}

// OpenSSL's three-key 3DES wants 24 bytes, so the first 8 are repeated at the end.
QByteArray tripleKey(const QByteArray& key16)
{
    return key16.left(16) + key16.left(8);
}

} // namespace

namespace BankCodec
{

QByteArray md5(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest, &length, EVP_md5(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length));
}

QByteArray aesEncrypt(const QByteArray& key16, const QByteArray& plain)
{
    // PKCS#7 padding makes even an empty text one full block, so an empty result can only mean
    // failure.
    return runCipher(EVP_aes_128_cbc(), key16, plain, true).value_or(QByteArray());
}

std::optional<QByteArray> aesDecrypt(const QByteArray& key16, const QByteArray& cipher)
{
    return runCipher(EVP_aes_128_cbc(), key16, cipher, false);
}

QByteArray tripleDesEncrypt(const QByteArray& key16, const QByteArray& plain)
{
    return runCipher(EVP_des_ede3_cbc(), tripleKey(key16), plain, true).value_or(QByteArray());
}

std::optional<QByteArray> tripleDesDecrypt(const QByteArray& key16, const QByteArray& cipher)
{
    return runCipher(EVP_des_ede3_cbc(), tripleKey(key16), cipher, false);
}

// The 16-byte digest encrypts to 24 bytes with padding; the 4 bytes kept come from the first
// block, which the padding does not touch.
QByteArray mac(const QByteArray& macKey16, const QByteArray& data)
{
    return tripleDesEncrypt(macKey16, md5(data)).left(4);
}

QString base64Lines(const QByteArray& data)
{
    const QByteArray flat = data.toBase64();
    QByteArray out;
    // For example, 100 bytes give 136 characters, sent as lines of 64, 64 and 8; 48 bytes give
    // exactly 64 characters and no line break.
    for (qsizetype i = 0; i < flat.size(); i += 64) {
        if (i > 0)
            out += "\r\n";
        out += flat.mid(i, 64);
    }
    return QString::fromLatin1(out);
}

QByteArray base64Lenient(const QString& text)
{
    QByteArray kept;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/')
            kept += static_cast<char>(u);
    }
    // The filter above drops "=" along with line breaks, so the padding is rebuilt from the
    // length: "QQ==" is kept as "QQ" and filled up to "QQ==" again.
    while (kept.size() % 4 != 0)
        kept += '=';
    return QByteArray::fromBase64(kept);
}

QByteArray aesKeyOfText(const QString& keyText)
{
    return md5(keyText.toUtf8());
}

std::optional<Command> decodeAesCommand(const QString& message, const QString& aesKeyText, QString* error)
{
    // The first "#" ends the prefix; the Base64 alphabet has none, so the split is unambiguous. A
    // message starting with "#" is accepted with an empty prefix.
    const qsizetype hash = message.indexOf(QLatin1Char('#'));
    if (hash < 0) {
        if (error)
            *error = QStringLiteral("no '#' after the prefix");
        return std::nullopt;
    }
    const auto plain = aesDecrypt(aesKeyOfText(aesKeyText), base64Lenient(message.mid(hash + 1)));
    if (!plain) {
        if (error)
            *error = QStringLiteral("AES decryption failed");
        return std::nullopt;
    }
    return Command{message.left(hash), 0, QString::fromUtf8(*plain)};
}

std::optional<Command> decodeTripleDesCommand(const QString& message, const QByteArray& encKey16,
                                              const QByteArray& macKey16, QString* error)
{
    const QByteArray raw = base64Lenient(message);
    // The least a message can hold is the header byte, the 4-byte MAC and one 8-byte cipher block:
    // 13 bytes. The fixed offsets used below rely on this check.
    if (raw.size() < 1 + 4 + 8) {
        if (error)
            *error = QStringLiteral("message too short");
        return std::nullopt;
    }
    const auto plain = tripleDesDecrypt(encKey16, raw.mid(5));
    if (!plain) {
        if (error)
            *error = QStringLiteral("3DES decryption failed");
        return std::nullopt;
    }
    // The MAC covers the deciphered bytes, so decryption has to come first, and it is computed
    // before the conversion to QString, which could change bytes that are not valid UTF-8.
    const QByteArray expected = mac(macKey16, *plain);
    if (CRYPTO_memcmp(expected.constData(), raw.constData() + 1, 4) != 0) {
        if (error)
            *error = QStringLiteral("MAC mismatch");
        return std::nullopt;
    }
    return Command{QString(), static_cast<quint8>(raw.at(0)), QString::fromUtf8(*plain)};
}

QString replyFields(const QString& trackingCode, int result, const QString& response,
                    const std::optional<QString>& dateTime, const std::optional<int>& pushedCommand)
{
    QString fields = trackingCode + QLatin1Char('|') + QString::number(result) + QLatin1Char('|') + response;
    // A command without a time still gets an empty time field, so that the command stays fifth:
    // "T1", 0, "OK" and command 138 give "T1|0|OK||138".
    if (dateTime || pushedCommand)
        fields += QLatin1Char('|') + dateTime.value_or(QString());
    if (pushedCommand)
        fields += QLatin1Char('|') + QString::number(*pushedCommand);
    return fields;
}

QString encodeAesReply(const QString& fields, const QString& aesKeyText, const QString& prefix)
{
    return prefix + QLatin1Char('#') + base64Lines(aesEncrypt(aesKeyOfText(aesKeyText), fields.toUtf8()));
}

QString encodeTripleDesReply(const QString& fields, quint8 header, const QByteArray& encKey16,
                             const QByteArray& macKey16)
{
    const QByteArray plain = fields.toUtf8();
    // The layout matches what decodeTripleDesCommand reads: header at byte 0, MAC at 1 to 4,
    // ciphertext from 5. A 10-byte text becomes 16 cipher bytes, 21 in all, and 28 Base64
    // characters.
    QByteArray raw;
    raw += static_cast<char>(header);
    raw += mac(macKey16, plain);
    raw += tripleDesEncrypt(encKey16, plain);
    return base64Lines(raw);
}

} // namespace BankCodec
