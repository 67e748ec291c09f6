#pragma once

#include "edition/EditionSettings.h"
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

inline const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
inline const QString encKeyHex = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
inline const QString macKeyHex = QStringLiteral("89ABCDEF0123456776543210FEDCBA98");

inline EditionSettings settings(const char* cipher)
{
    EditionSettings s;
    s.edition = QStringLiteral("sorbel");
    s.buildType = QStringLiteral("product");
    s.version = QStringLiteral("7.2.1.32250");
    s.cipher = QString::fromLatin1(cipher);
    s.urlScheme = QStringLiteral("https");
    s.tripleDesKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    return s;
}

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
