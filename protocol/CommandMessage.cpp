#include "protocol/CommandMessage.h"

#include "util/Encryptor.h"
#include "util/Helper.h"

#include <algorithm>

QByteArray CommandMessage::messageCipherKey(const QString& aesKeyText)
{
    // The key text changes only at the key exchange: keep the last digest.
    thread_local QString lastText;
    thread_local QByteArray lastKey;
    if (lastKey.isEmpty() || lastText != aesKeyText || lastText.isNull() != aesKeyText.isNull()) {
        lastKey = Helper::md5ByteWithStringInput(aesKeyText);
        lastText = aesKeyText;
    }
    return lastKey;
}

QString CommandMessage::base64Lines(const QByteArray& bytes)
{
    const QByteArray flat = bytes.toBase64();
    QString text;
    text.reserve(flat.size() + flat.size() / 64 * 2);
    for (qsizetype i = 0; i < flat.size(); i += 64) {
        if (i > 0)
            text.append(QLatin1String("\r\n"));
        text.append(QLatin1String(flat.constData() + i, std::min<qsizetype>(64, flat.size() - i)));
    }
    return text;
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
    return prefix(command, type) + QLatin1Char('#') + base64Lines(*encrypted);
}
