/*
 * Checks how a device identifier is derived from the machine's id and where it comes from: an
 * injected provider, a fixed value or the machine itself. The derived value must be repeatable,
 * differ between machines and not reveal the raw id.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/device/DeviceIdentifier.h"

namespace
{

TEST(DeviceIdentifier, IsAnApplicationSpecificDigestNeverTheRawId)
{
    const QByteArray machineId = "4c4c4544003510488052b4c04f4e4d32\n";
    const QString id = DeviceIdentifier::fromMachineId(machineId);
    // HMAC-SHA256 keyed with the id over the program's tag, first 16 bytes in upper-case hex, from:
    // printf %s "Halvora device identifier 1" | openssl dgst -sha256 -hmac 4c4c4544003510488052b4c04f4e4d32
    EXPECT_EQ(id, QStringLiteral("AAD085B7D52AA715CC21AB1D580DAA58"));
    EXPECT_EQ(id.size(), 32);
    EXPECT_FALSE(id.contains(QStringLiteral("4c4c4544"), Qt::CaseInsensitive));
    EXPECT_EQ(DeviceIdentifier::fromMachineId("4c4c4544003510488052b4c04f4e4d32"), id) << "line end is ignored";
    EXPECT_NE(DeviceIdentifier::fromMachineId("4c4c4544003510488052b4c04f4e4d33"), id);
    // An id of nothing but white space gives no identifier, instead of a digest that all such
    // machines would share.
    EXPECT_TRUE(DeviceIdentifier::fromMachineId("  \n").isEmpty());
}

TEST(DeviceIdentifier, ProviderCanBeInjectedAndTheMachineGivesAStableValue)
{
    EXPECT_EQ(DeviceIdentifier([] { return QStringLiteral("TEST-DEVICE"); }).current(), QStringLiteral("TEST-DEVICE"));
    EXPECT_EQ(DeviceIdentifier::fixed(QStringLiteral("FIXED")).current(), QStringLiteral("FIXED"));
    const DeviceIdentifier machine;
    EXPECT_EQ(machine.current(), DeviceIdentifier::machineIdentifier());
    // A default-constructed provider falls back to the machine's own identifier.
    EXPECT_EQ(DeviceIdentifier(DeviceIdentifier::Provider()).current(), DeviceIdentifier::machineIdentifier());
    QFile machineId(QStringLiteral("/etc/machine-id"));
    // These checks run only where the file can be read and holds an id; elsewhere the test passes
    // without them.
    if (machineId.open(QIODevice::ReadOnly)) {
        const QByteArray raw = machineId.readAll().trimmed();
        if (!raw.isEmpty()) {
            EXPECT_EQ(machine.current(), DeviceIdentifier::fromMachineId(raw));
            EXPECT_FALSE(machine.current().contains(QString::fromLatin1(raw), Qt::CaseInsensitive));
        }
    }
}

} // namespace
