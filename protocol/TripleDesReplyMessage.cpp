#include "protocol/TripleDesReplyMessage.h"

#include "util/Encryptor.h"
#include "util/Helper.h"

#include <openssl/crypto.h>

DecipheredReply TripleDesReplyMessage::decipher(const QString& message, const QString& encKeyHex,
                                                const QString& macKeyHex, const QByteArray& defaultKey)
{
    const QByteArray raw = Helper::decodeFromBase64(message);
    if (raw.size() < 5)
        return {QString(), ReplyFailure{QStringLiteral("InvalidMessage"), QStringLiteral("reply is too short")}};
    const bool storedKeys = (static_cast<quint8>(raw.at(0)) & 0x01) != 0;
    // Anyone holding an installation has the default key: once the bank's own keys are in place, a
    // reply under it could be forged by any SMS sender.
    if (!storedKeys && (defaultKey.isEmpty() || Helper::hexToByte(encKeyHex) != defaultKey))
        return {QString(), ReplyFailure{QStringLiteral("InvalidKey"), QStringLiteral("reply under the default key")}};
    const QByteArray encKey = storedKeys ? Helper::hexToByte(encKeyHex) : defaultKey;
    const QByteArray macKey = storedKeys ? Helper::hexToByte(macKeyHex) : defaultKey;

    const auto plain = Encryptor(encKey, tripleDesType).tripleDES(raw.mid(5), Encryptor::decryptOperation);
    const QByteArray deciphered = plain.value_or(QByteArray());
    const auto macBlock =
        Encryptor(macKey, tripleDesType).tripleDES(Helper::md5Byte(deciphered), Encryptor::encryptOperation);
    if (!macBlock || macBlock->size() < 4 || CRYPTO_memcmp(macBlock->constData(), raw.constData() + 1, 4) != 0)
        return {QString(), ReplyFailure{QStringLiteral("InvalidKey"), QStringLiteral("key is invalid")}};
    return {ReplyMessage::utf8Text(deciphered), std::nullopt};
}
