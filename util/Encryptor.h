#pragma once

#include <optional>

#include <QByteArray>

#include "util/EncryptionType.h"

// The one block cipher of the client: AES-128 or two-key triple DES, both CBC with an all-zero
// initialisation vector and PKCS#7 padding. The zero vector makes the cipher deterministic, which the
// stores rely on to look records up by their enciphered numbers.
//
// Every operation answers nothing (std::nullopt) when the cipher refuses the input: a key of the wrong
// length, or on deciphering a buffer that is not whole blocks or whose padding is wrong. An empty
// buffer is a valid answer (a single padding block deciphers to it).
class Encryptor
{
public:
    enum Operation { encryptOperation = 0, decryptOperation = 1 };

    // key: 16 bytes for both ciphers. type: which cipher encrypt() and decrypt() use.
    explicit Encryptor(QByteArray key, EncryptionType type = buildEncryptionType());

    std::optional<QByteArray> encrypt(const QByteArray& data) const;
    std::optional<QByteArray> decrypt(const QByteArray& data) const;

    // Two-key 3DES-CBC (K1|K2 used as K1|K2|K1) with the held key or an explicit 16-byte key.
    std::optional<QByteArray> tripleDES(const QByteArray& data, Operation operation) const;
    std::optional<QByteArray> tripleDES(const QByteArray& data, const QByteArray& key, Operation operation) const;

    // AES-128-CBC with the held key.
    std::optional<QByteArray> AES128(const QByteArray& data, Operation operation) const;

    const QByteArray& key() const { return m_key; }
    void setKey(const QByteArray& key) { m_key = key; }
    EncryptionType encryptionType() const { return m_type; }

private:
    QByteArray m_key;
    EncryptionType m_type;
};
