#pragma once

#include <memory>

#include "platform/keychain/Keychain.h"
#include "platform/keychain/SecretBox.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/ValueSealer.h"

// Seals store values with the per-install wrapping key from a keychain: "hlv1:" and the Base64 of the
// AES-256-GCM box.
class WrappingKeySealer : public ValueSealer
{
public:
    static constexpr const char* keyName = "store-wrapping-key";

    struct ForStore {
        std::shared_ptr<WrappingKeySealer> sealer;
        // Without a sealer: why (one of StoreErrors' texts), or null when the store itself has already
        // reported a read failure.
        const char* refusal = nullptr;
    };
    // The sealer for an open store, given what the keychain answered for keyName. The kept key only
    // when it opens the store's sealed values. A new key (32 random bytes, written to the keychain)
    // only when the keychain answered that it has none and the store holds no sealed value: a store
    // whose secrets cannot be opened is refused, never silently given a new key.
    static ForStore forStore(const Keychain::ReadResult& kept, Keychain& keychain, ObjectContext& context);

    explicit WrappingKeySealer(QByteArray key) : m_box(std::move(key)) {}

    std::optional<QString> seal(const QString& plain, const QByteArray& context) const override;
    std::optional<QString> open(const QString& sealed, const QByteArray& context) const override;
    bool isSealedForm(const QString& stored) const override;
    QString sealedFormPrefix() const override;

private:
    SecretBox m_box;
};
