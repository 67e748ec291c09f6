/*
 * Both directions take the key from the edition settings on every call, so text enciphered under
 * one key needs settings with that same key to be read back.
 */
#include "model/NumberCipher.h"

#include "edition/HlvInfo.h"
#include "platform/store/StoredText.h"
#include "util/Encryptor.h"

std::optional<QByteArray> NumberCipher::encipher(const QString& number, const EditionSettings& settings)
{
    const QByteArray key = HlvInfo::Get3Deskey(settings);
    return Encryptor(key).tripleDES(number.toUtf8(), key, Encryptor::encryptOperation);
}

std::optional<QString> NumberCipher::decipher(const QByteArray& stored, const EditionSettings& settings)
{
    const QByteArray key = HlvInfo::Get3Deskey(settings);
    const std::optional<QByteArray> plain = Encryptor(key).tripleDES(stored, key, Encryptor::decryptOperation);
    // A refused decryption ends here, before the bytes are read as text.
    if (!plain)
        return std::nullopt;
    return storedUtf8Text(*plain);
}
