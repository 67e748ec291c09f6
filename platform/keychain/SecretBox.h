#pragma once

#include <QByteArray>

#include <optional>

// Authenticated sealing with AES-256-GCM: a sealed value is a fresh 12-byte nonce, the cipher text
// and the 16-byte tag. `context` is bound into the tag, so a value opens only under the context it
// was sealed with.
class SecretBox
{
public:
    static constexpr int keySize = 32;

    // key: 32 bytes; any other length seals and opens nothing.
    explicit SecretBox(QByteArray key) : m_key(std::move(key)) {}

    std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) const;
    std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) const;

    // A new random key from the system's generator; empty when the generator fails.
    static QByteArray randomKey();

private:
    QByteArray m_key;
};
