#pragma once

#include <memory>

#include "platform/keychain/Keychain.h"
#include "platform/keychain/SecretBox.h"
#include "platform/store/ValueSealer.h"

// Seals store values with the per-install wrapping key from a keychain: "hlv1:" and the Base64 of the
// AES-256-GCM box. The key is made (32 random bytes) and written to the keychain on first use.
class WrappingKeySealer : public ValueSealer
{
public:
    static constexpr const char* keyName = "store-wrapping-key";

    // Nothing when the keychain can neither give the key nor take a new one.
    static std::shared_ptr<WrappingKeySealer> fromKeychain(Keychain& keychain);

    explicit WrappingKeySealer(QByteArray key) : m_box(std::move(key)) {}

    std::optional<QString> seal(const QString& plain, const QByteArray& context) const override;
    std::optional<QString> open(const QString& sealed, const QByteArray& context) const override;

private:
    SecretBox m_box;
};
