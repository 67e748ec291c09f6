#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One identifier per device: an application-specific digest of the machine id, never the raw id, so
// the value means nothing outside this program. The application context holds the one in use: the
// machine's in the program, a fixed one in tests.
class DeviceIdentifier
{
public:
    using Provider = std::function<QString()>;

    // The machine's identifier.
    DeviceIdentifier() = default;
    // The provider's identifier; an empty function stands for the machine's.
    explicit DeviceIdentifier(Provider provider) : m_provider(std::move(provider)) {}
    static DeviceIdentifier fixed(const QString& identifier)
    {
        return DeviceIdentifier([identifier] { return identifier; });
    }

    // An empty text when the device gives none.
    QString current() const;

    // 32 upper-case hexadecimal digits derived from a machine id (the text of /etc/machine-id);
    // an empty text for an empty id.
    static QString fromMachineId(const QByteArray& machineId);
    // The machine's identifier from /etc/machine-id (or D-Bus's copy); empty when neither is readable.
    static QString machineIdentifier();

private:
    Provider m_provider;
};
