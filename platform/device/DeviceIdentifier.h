#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One identifier per device: an application-specific digest of the machine id, never the raw id, so
// the value means nothing outside this program.
class DeviceIdentifier
{
public:
    using Provider = std::function<QString()>;

    // The provider's identifier; an empty text when the device gives none.
    static QString current();
    // Tests put their own provider in; an empty function goes back to the machine's.
    static void setProvider(Provider provider);

    // 32 upper-case hexadecimal digits derived from a machine id (the text of /etc/machine-id);
    // an empty text for an empty id.
    static QString fromMachineId(const QByteArray& machineId);
    // The machine's identifier from /etc/machine-id (or D-Bus's copy); empty when neither is readable.
    static QString machineIdentifier();
};
