#include "platform/device/DeviceIdentifier.h"

#include <QFile>
#include <QMessageAuthenticationCode>

namespace
{
// Fixed for this program: the same machine gives other programs other identifiers.
constexpr char applicationTag[] = "Halvora device identifier 1";
} // namespace

QString DeviceIdentifier::current() const
{
    return m_provider ? m_provider() : machineIdentifier();
}

QString DeviceIdentifier::fromMachineId(const QByteArray& machineId)
{
    const QByteArray id = machineId.trimmed();
    if (id.isEmpty())
        return QString();
    // Keyed with the machine id, so the digest cannot be turned back into it without knowing it.
    const QByteArray digest =
        QMessageAuthenticationCode::hash(QByteArray(applicationTag), id, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex().toUpper());
}

QString DeviceIdentifier::machineIdentifier()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QString id = fromMachineId(file.read(256));
            if (!id.isEmpty())
                return id;
        }
    }
    return QString();
}
