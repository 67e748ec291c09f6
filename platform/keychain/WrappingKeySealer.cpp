/*
 * Turns store values into prefixed Base64 text of an encrypted box and back, and settles which key
 * does so. forStore() weighs the keychain's answer against what the store already holds and yields
 * a sealer or a refusal; seal() and open() are then inverses under the same context.
 */
#include "platform/keychain/WrappingKeySealer.h"

#include <QDebug>

#include "platform/store/StoreErrors.h"
#include "platform/store/StoredText.h"

namespace
{
const QString prefix = QStringLiteral("hlv1:");
}

WrappingKeySealer::ForStore WrappingKeySealer::forStore(const Keychain::ReadResult& kept, Keychain& keychain,
                                                        ObjectContext& context)
{
    switch (kept.status) {
    case Keychain::Status::Unavailable:
        // A keychain that does not answer may still hold the key: never replace it then.
        return {nullptr, StoreErrors::keychainUnavailable};
    case Keychain::Status::Found: {
        if (kept.secret.size() != SecretBox::keySize)
            return {nullptr, StoreErrors::wrongWrappingKey};
        auto sealer = std::make_shared<WrappingKeySealer>(kept.secret);
        const std::optional<ObjectContext::SealedValues> values = context.sealedValues(*sealer);
        if (!values)
            return {nullptr, nullptr};
        // Only DoNotOpen refuses the kept key, so a store with nothing sealed yet goes on using
        // it.
        if (*values == ObjectContext::SealedValues::DoNotOpen)
            return {nullptr, StoreErrors::wrongWrappingKey};
        return {sealer, nullptr};
    }
    case Keychain::Status::Missing:
        break;
    }
    // No key opens anything sealed: any sealer tells whether the store holds sealed values.
    const WrappingKeySealer probe{QByteArray()};
    const std::optional<ObjectContext::SealedValues> values = context.sealedValues(probe);
    if (!values)
        return {nullptr, nullptr};
    if (*values != ObjectContext::SealedValues::None)
        return {nullptr, StoreErrors::missingWrappingKey};
    // The key is handed out only after the keychain has accepted it; otherwise values could be
    // sealed under a key the next start cannot get back.
    const QByteArray key = SecretBox::randomKey();
    if (key.isEmpty() || !keychain.write(QLatin1String(keyName), key))
        return {nullptr, StoreErrors::wrappingKeyNotKept};
    return {std::make_shared<WrappingKeySealer>(key), nullptr};
}

std::optional<QString> WrappingKeySealer::seal(const QString& plain, const QByteArray& context) const
{
    // A 4-byte text gives a box of 12 + 4 + 16 = 32 bytes, 44 Base64 characters and, with the
    // 5-character prefix, 49 stored.
    const std::optional<QByteArray> box = m_box.seal(plain.toUtf8(), context);
    if (!box)
        return std::nullopt;
    return prefix + QString::fromLatin1(box->toBase64());
}

std::optional<QString> WrappingKeySealer::open(const QString& sealed, const QByteArray& context) const
{
    if (!sealed.startsWith(prefix))
        return std::nullopt;
    // Without the abort option Qt skips characters outside the Base64 alphabet, and a damaged text
    // would decode to other bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(sealed.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const std::optional<QByteArray> plain = m_box.open(*decoded, context);
    if (!plain)
        return std::nullopt;
    return storedUtf8Text(*plain);
}

// Looks at the prefix alone, so true does not promise that open() succeeds.
bool WrappingKeySealer::isSealedForm(const QString& stored) const
{
    return stored.startsWith(prefix);
}

QString WrappingKeySealer::sealedFormPrefix() const
{
    return prefix;
}
