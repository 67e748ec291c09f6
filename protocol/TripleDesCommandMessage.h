#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The 3DES form of a command message: the Base64 text of a header byte (the request type OR 2 when
// the encryption key is the edition's default key, else OR 1), the 4-byte MAC of the body, and the
// two-key 3DES ciphertext of the body.
class TripleDesCommandMessage
{
public:
    static quint8 header(quint8 type, const QByteArray& encKey, const QByteArray& defaultKey);
    // encKeyHex, macKeyHex: 32 hexadecimal digits each. Nothing when a key is unusable.
    static std::optional<QString> build(quint8 type, const QString& body, const QString& encKeyHex,
                                        const QString& macKeyHex, const QByteArray& defaultKey);
};
