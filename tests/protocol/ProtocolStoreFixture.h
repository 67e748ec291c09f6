#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "model/RecordStore.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/keychain/MemoryKeychain.h"
#include "platform/store/StoreFailure.h"

// A real store file in a temporary folder, an in-memory keychain, a fixed device identifier, and the
// program's ending replaced by a counter.
class ProtocolStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        keychain = std::make_shared<MemoryKeychain>();
        Keychain::setShared(keychain);
        DeviceIdentifier::setProvider([] { return QStringLiteral("DEVICE-A"); });
        StoreFailure::setHandler([this](const QString&, const QString&) { ++fatalCount; });
        RecordStore::openAt(storeDir());
    }
    void TearDown() override
    {
        RecordStore::close();
        StoreFailure::setHandler({});
        DeviceIdentifier::setProvider({});
        Keychain::setShared(nullptr);
        EXPECT_EQ(fatalCount, 0);
    }

    QString storeDir() const { return dir.filePath(QStringLiteral("data")); }
    QString storeFile() const { return QDir(storeDir()).filePath(QStringLiteral("Halvora.sqlite")); }
    void reopen()
    {
        RecordStore::close();
        RecordStore::openAt(storeDir());
    }
    QByteArray fileBytes() const
    {
        QFile file(storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::shared_ptr<MemoryKeychain> keychain;
    int fatalCount = 0;
};
