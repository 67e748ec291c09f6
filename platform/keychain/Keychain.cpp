#include "platform/keychain/Keychain.h"

#include "platform/keychain/PlatformKeychain.h"
#include "platform/store/StoreLocation.h"

std::unique_ptr<Keychain> Keychain::forPlatform()
{
    std::unique_ptr<Keychain> service;
    if (SecretServiceKeychain::isBuiltIn())
        service = std::make_unique<SecretServiceKeychain>(QStringLiteral("Halvora"));
    return std::make_unique<PlatformKeychain>(std::move(service),
                                              std::make_unique<FileKeychain>(StoreLocation::configDirectory()));
}

bool Keychain::isPlainName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        const bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') ||
                           c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!plain)
            return false;
    }
    return true;
}

namespace
{
// Left in the key file's folder when a secret went to the secret service, so that a service that
// later fails to answer is not mistaken for one that never held it.
QString serviceMarker(const QString& name)
{
    return name + QStringLiteral(".in-secret-service");
}
} // namespace

Keychain::ReadResult PlatformKeychain::read(const QString& name)
{
    // The file first: a name's secret is in one of the two only, and asking the service means loading
    // its client libraries and a D-Bus round trip, which a secret kept in the file never needs.
    const ReadResult fromFile = m_file->read(name);
    if (fromFile.status == Status::Found)
        return fromFile;
    if (m_service) {
        const ReadResult fromService = m_service->read(name);
        if (fromService.status == Status::Found)
            return fromService;
    }
    if (fromFile.status != Status::Missing)
        return fromFile;
    if (m_file->read(serviceMarker(name)).status != Status::Missing)
        return {Status::Unavailable, {}};
    return fromFile;
}

bool PlatformKeychain::write(const QString& name, const QByteArray& secret)
{
    if (m_service && m_service->write(name, secret)) {
        m_file->write(serviceMarker(name), QByteArray("1"));
        // The file is read first: an older copy there must not hide the service's.
        return m_file->remove(name) || m_file->write(name, secret);
    }
    return m_file->write(name, secret);
}
