#include "platform/keychain/WrappingKeySealer.h"

#include <QDebug>

namespace
{
const QString prefix = QStringLiteral("hlv1:");
}

std::shared_ptr<WrappingKeySealer> WrappingKeySealer::fromKeychain(Keychain& keychain)
{
    const QString name = QLatin1String(keyName);
    const Keychain::ReadResult read = keychain.read(name);
    if (read.status == Keychain::Status::Found) {
        if (read.secret.size() == SecretBox::keySize)
            return std::make_shared<WrappingKeySealer>(read.secret);
        qWarning("the store's wrapping key in the keychain has the wrong length");
        return nullptr;
    }
    // A keychain that cannot be read may still hold the key: never replace it then.
    if (read.status == Keychain::Status::Unavailable) {
        qWarning("the keychain holding the store's wrapping key cannot be read");
        return nullptr;
    }
    const QByteArray key = SecretBox::randomKey();
    if (key.isEmpty() || !keychain.write(name, key)) {
        qWarning("a wrapping key for the store could not be made or kept");
        return nullptr;
    }
    return std::make_shared<WrappingKeySealer>(key);
}

std::optional<QString> WrappingKeySealer::seal(const QString& plain, const QByteArray& context) const
{
    const std::optional<QByteArray> box = m_box.seal(plain.toUtf8(), context);
    if (!box)
        return std::nullopt;
    return prefix + QString::fromLatin1(box->toBase64());
}

std::optional<QString> WrappingKeySealer::open(const QString& sealed, const QByteArray& context) const
{
    if (!sealed.startsWith(prefix))
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(sealed.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const std::optional<QByteArray> plain = m_box.open(*decoded, context);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}
