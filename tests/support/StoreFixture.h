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
class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        keychain = std::make_shared<MemoryKeychain>();
        Keychain::setShared(keychain);
        DeviceIdentifier::setProvider([this] { return deviceId; });
        StoreFailure::setHandler([this](const QString& error, const QString&) {
            ++fatalCount;
            fatalError = error;
        });
        RecordStore::openAt(storeDir());
    }
    void TearDown() override
    {
        RecordStore::close();
        StoreFailure::setHandler({});
        DeviceIdentifier::setProvider({});
        Keychain::setShared(nullptr);
    }

    QString storeDir() const { return dir.filePath(QStringLiteral("data")); }
    QString storeFile() const { return QDir(storeDir()).filePath(QStringLiteral("Halvora.sqlite")); }

    // Ends the run without saving (as a crash would) and opens the file again.
    void reopen()
    {
        RecordStore::close();
        RecordStore::openAt(storeDir());
    }
    quint64 statements() const { return RecordStore::managedObjectContext()->statementsRun(); }
    QByteArray fileBytes() const
    {
        QFile file(storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::shared_ptr<MemoryKeychain> keychain;
    QString deviceId = QStringLiteral("DEVICE-A");
    int fatalCount = 0;
    QString fatalError;
};
