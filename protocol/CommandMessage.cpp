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
    // The type's decimal digits after the two-digit form (made here: no number text on every message).
    char text[5] = {keyCommand ? '0' : '1', '3'};
    int at = 2;
    if (type >= 100)
        text[at++] = char('0' + type / 100);
    if (type >= 10)
        text[at++] = char('0' + type / 10 % 10);
    text[at++] = char('0' + type % 10);
    return QString::fromLatin1(text, at);
}

std::optional<QString> CommandMessage::build(quint8 command, quint8 type, const QString& plainText,
                                             const QString& aesKeyText)
{
    const Encryptor cipher(messageCipherKey(aesKeyText), aesType);
    const auto encrypted = cipher.AES128(plainText.toUtf8(), Encryptor::encryptOperation);
    if (!encrypted)
        return std::nullopt;
    // Laid out in one text: the prefix, "#" and the Base64 lines.
    const QString head = prefix(command, type);
    QString message;
    message.reserve(head.size() + 1 + (encrypted->size() + 2) / 3 * 4 + encrypted->size() / 24 + 2);
    message.append(head).append(QLatin1Char('#'));
    Helper::appendBase64(message, *encrypted);
    return message;
}
