#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The AES form of a command message: "03" (commands 9 and 100) or "13", the request type in decimal,
// "#", then the Base64 text of the AES-128 ciphertext of the plain text under the message key.
class CommandMessage
{
public:
    // The 16-byte message key of a key text: the MD5 digest of its UTF-8 bytes.
    static QByteArray messageCipherKey(const QString& aesKeyText);
    // "03" or "13" by the command, then the type in decimal.
    static QString prefix(quint8 command, quint8 type);
    // Nothing when the cipher refuses.
    static std::optional<QString> build(quint8 command, quint8 type, const QString& plainText,
                                        const QString& aesKeyText);
};
