#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bank's side of the message formats, for tests: decodes the client's command messages (checking
// the MAC of the 3DES form) and encodes replies and pushed messages under a chosen key. Built on
// OpenSSL alone so that it does not share a line with the client's own cipher code.
namespace BankCodec
{

// Primitives. Ciphers are CBC with a zero vector and PKCS#7 padding; a 16-byte 3DES key K1||K2
// runs as K1||K2||K1. Decryption gives nothing for a wrong length or padding.
QByteArray md5(const QByteArray& data);
QByteArray aesEncrypt(const QByteArray& key16, const QByteArray& plain);
std::optional<QByteArray> aesDecrypt(const QByteArray& key16, const QByteArray& cipher);
QByteArray tripleDesEncrypt(const QByteArray& key16, const QByteArray& plain);
std::optional<QByteArray> tripleDesDecrypt(const QByteArray& key16, const QByteArray& cipher);
// The 4-byte MAC: the first 4 bytes of the 3DES encryption of the MD5 digest under the MAC key.
QByteArray mac(const QByteArray& macKey16, const QByteArray& data);
// Base64 with "\r\n" after every 64 output characters (never after the last line).
QString base64Lines(const QByteArray& data);
// Base64 decoding that skips every character outside the alphabet.
QByteArray base64Lenient(const QString& text);
// The AES message key of a key text: the MD5 digest of its UTF-8 bytes.
QByteArray aesKeyOfText(const QString& keyText);

// A decoded command message.
struct Command {
    QString prefix;    // AES form: the text before "#" (e.g. "138"); 3DES form: empty
    quint8 header = 0; // 3DES form: the header byte; AES form: 0
    QString plain;     // the deciphered UTF-8 text
};

// Decoding fails (nothing, with the reason in *error) on a missing "#", bad padding, a short
// message or, in the 3DES form, a MAC that does not match.
std::optional<Command> decodeAesCommand(const QString& message, const QString& aesKeyText, QString* error = nullptr);
std::optional<Command> decodeTripleDesCommand(const QString& message, const QByteArray& encKey16,
                                              const QByteArray& macKey16, QString* error = nullptr);

// "tracking|result|response[|dateTime[|command]]": the reply fields (a command makes it a push).
QString replyFields(const QString& trackingCode, int result, const QString& response,
                    const std::optional<QString>& dateTime = std::nullopt,
                    const std::optional<int>& pushedCommand = std::nullopt);

// A reply (or pushed message) in the AES form: prefix, "#", Base64 of the AES ciphertext.
QString encodeAesReply(const QString& fields, const QString& aesKeyText, const QString& prefix = QStringLiteral("13"));
// A reply in the 3DES form: Base64 of header, MAC and ciphertext. Bit 0 of the header tells the
// client which keys to use (set: its stored keys; clear: the default key as both); the caller
// passes the matching keys.
QString encodeTripleDesReply(const QString& fields, quint8 header, const QByteArray& encKey16,
                             const QByteArray& macKey16);

} // namespace BankCodec
