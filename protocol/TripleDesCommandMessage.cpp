/*
 * Encrypts a request body and computes its MAC from the same UTF-8 bytes, each under its own key,
 * then joins header, MAC and ciphertext in that fixed order before the Base64 step.
 */
#include "protocol/TripleDesCommandMessage.h"

#include "protocol/CommandMessage.h"

#include "util/Encryptor.h"
#include "util/Helper.h"

quint8 TripleDesCommandMessage::header(quint8 type, const QByteArray& encKey, const QByteArray& defaultKey)
{
    // Type 12 becomes 14 under the default key and 13 otherwise, so the type must leave its two
    // lowest bits clear.
    return static_cast<quint8>(type | (encKey == defaultKey ? 2 : 1));
}

std::optional<QString> TripleDesCommandMessage::build(quint8 type, const QString& body, const QString& encKeyHex,
                                                      const QString& macKeyHex, const QByteArray& defaultKey)
{
    const QByteArray encKey = Helper::hexToByte(encKeyHex);
    const QByteArray plain = body.toUtf8();
    const Encryptor cipher(encKey, tripleDesType);
    const auto encrypted = cipher.tripleDES(plain, Encryptor::encryptOperation);
    const QByteArray mac = Helper::createEncMac(plain, macKeyHex, tripleDesType);
    if (!encrypted || mac.size() != 4)
        return std::nullopt;
    QByteArray raw;
    raw.reserve(1 + 4 + encrypted->size());
    raw.append(static_cast<char>(header(type, encKey, defaultKey)));
    raw.append(mac);
    raw.append(*encrypted);
    return Helper::encodeToBase64(raw);
}
