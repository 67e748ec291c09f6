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
    EXPECT_TRUE(DeviceIdentifier::fromMachineId("  \n").isEmpty());
}

TEST(DeviceIdentifier, ProviderCanBeInjectedAndTheMachineGivesAStableValue)
{
    DeviceIdentifier::setProvider([] { return QStringLiteral("TEST-DEVICE"); });
    EXPECT_EQ(DeviceIdentifier::current(), QStringLiteral("TEST-DEVICE"));
    DeviceIdentifier::setProvider({});
    EXPECT_EQ(DeviceIdentifier::current(), DeviceIdentifier::machineIdentifier());
    QFile machine(QStringLiteral("/etc/machine-id"));
    if (machine.open(QIODevice::ReadOnly)) {
        const QByteArray raw = machine.readAll().trimmed();
        if (!raw.isEmpty()) {
            EXPECT_EQ(DeviceIdentifier::current(), DeviceIdentifier::fromMachineId(raw));
            EXPECT_FALSE(DeviceIdentifier::current().contains(QString::fromLatin1(raw), Qt::CaseInsensitive));
        }
    }
}

} // namespace
