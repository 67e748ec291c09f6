/*
 * Extracts the enciphered field of a reply message, deciphers it with the message key and turns
 * the bytes into text. Only a missing "#" is reported as a failure; later problems give an empty
 * text.
 */
#include "protocol/ReplyMessage.h"

#include "protocol/CommandMessage.h"
#include "util/Encryptor.h"
#include "util/Helper.h"

#include <QStringDecoder>

DecipheredReply ReplyMessage::decipher(const QString& message, const QString& aesKeyText)
{
    const qsizetype first = message.indexOf(QLatin1Char('#'));
    if (first < 0)
        return {QString(), ReplyFailure{QStringLiteral("InvalidMessage"), QStringLiteral("reply has no '#'")}};
    // Field 1 of the text split at "#": up to the next "#", if any.
    const qsizetype second = message.indexOf(QLatin1Char('#'), first + 1);
    // A length of -1 takes the rest, so "x#QUJD" and "x#QUJD#y" both give "QUJD".
    const QString body = message.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const Encryptor cipher(CommandMessage::messageCipherKey(aesKeyText), aesType);
    const auto plain = cipher.AES128(Helper::decodeFromBase64(body), Encryptor::decryptOperation);
    return {plain ? utf8Text(*plain) : QString(QLatin1String("")), std::nullopt};
}

QString ReplyMessage::utf8Text(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QLatin1String("");
    return text;
}
