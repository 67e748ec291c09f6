/*
 * Turns a command's plain text into its AES message: the key text is digested to a cipher key, the
 * UTF-8 bytes are encrypted, and the Base64 result follows a prefix that stays readable.
 */
#include "protocol/CommandMessage.h"

#include "util/Encryptor.h"
#include "util/Helper.h"

#include <algorithm>

QByteArray CommandMessage::messageCipherKey(const QString& aesKeyText)
{
    // The key text changes only at the key exchange: keep the last digest.
    thread_local QString lastText;
    thread_local QByteArray lastKey;
    // QString compares null equal to empty, so the isNull() test keeps a digest made for one from
    // being returned for the other.
    if (lastKey.isEmpty() || lastText != aesKeyText || lastText.isNull() != aesKeyText.isNull()) {
        lastKey = Helper::md5ByteWithStringInput(aesKeyText);
        lastText = aesKeyText;
    }
    return lastKey;
}

QString CommandMessage::prefix(quint8 command, quint8 type)
{
    const bool keyCommand = command == 9 || command == 100;
    return QLatin1String(keyCommand ? "03" : "13") + QString::number(type);
}

std::optional<QString> CommandMessage::build(quint8 command, quint8 type, const QString& plainText,
                                             const QString& aesKeyText)
{
    const Encryptor cipher(messageCipherKey(aesKeyText), aesType);
    const auto encrypted = cipher.AES128(plainText.toUtf8(), Encryptor::encryptOperation);
    if (!encrypted)
        return std::nullopt;
    return prefix(command, type) + QLatin1Char('#') + Helper::encodeToBase64(*encrypted);
}
