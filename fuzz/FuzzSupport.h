#pragma once

#include "edition/EditionSettings.h"
#include "tests/support/KnownKeys.h"
#include "edition/MapResourceSource.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/RecordStore.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/keychain/MemoryKeychain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

// What every fuzz target shares: a Qt core application, in-memory texts, and for the reply targets a
// real store in a temporary folder holding one key record with known keys.
namespace FuzzSupport
{

using KnownKeys::aesKeyText;
using KnownKeys::encKeyHex;
using KnownKeys::macKeyHex;
using KnownKeys::settings;

inline void initApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The client logs every refused message; at fuzzing speed that is only noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static MapResourceSource texts;
    ResourceManager::setSource(&texts);
}

inline void initStore()
{
    static QTemporaryDir dir;
    static std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    Keychain::setShared(keychain);
    DeviceIdentifier::setProvider([] { return QStringLiteral("FUZZ-DEVICE"); });
    RecordStore::openAt(dir.filePath(QStringLiteral("data")));
    KeyBC keys;
    keys.saveKeyWithEncKey(aesKeyText, encKeyHex, macKeyHex, aesType);
}

} // namespace FuzzSupport
