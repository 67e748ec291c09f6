#include "model/NumberCipher.h"

#include "edition/HlvInfo.h"
#include "util/Encryptor.h"

std::optional<QByteArray> NumberCipher::encipher(const QString& number)
{
    const QByteArray key = HlvInfo::Get3Deskey();
    return Encryptor(key).tripleDES(number.toUtf8(), key, Encryptor::encryptOperation);
}

std::optional<QString> NumberCipher::decipher(const QByteArray& stored)
{
    const QByteArray key = HlvInfo::Get3Deskey();
    const std::optional<QByteArray> plain = Encryptor(key).tripleDES(stored, key, Encryptor::decryptOperation);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}
