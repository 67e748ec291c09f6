#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "edition/BundleResourceSource.h"
#include "edition/EditionSettings.h"
#include "model/ApplicationServices.h"
#include "platform/keychain/MemoryKeychain.h"

// The application's services built the way the client builds them, from test parts: the build's edition
// and dictionaries (or the test's own), a real store file in a temporary folder, an in-memory
// keychain, a device identifier and a clock the test controls, and a store failure that is counted
// instead of ending the program. Set the public fields before start(); start() again builds a fresh
// set (a fresh run over the same folder, or over a new one after newFolder()).
class TestApplication
{
public:
    TestApplication() : m_dir(std::make_unique<QTemporaryDir>()) {}

    // Builds the services (the store opens at its first use).
    void start()
    {
        m_services.reset();
        ApplicationServices::Parts parts;
        parts.settings = settings ? *settings : EditionSettings::forBuild(parts.bundle);
        parts.texts = texts ? texts : std::make_shared<BundleResourceSource>(parts.settings.edition, parts.bundle);
        parts.keychain = keychain;
        parts.clock = Clock([this]() -> qint64 { return nowMicros ? *nowMicros : Clock().microsecondsSinceEpoch(); });
        parts.device = DeviceIdentifier([this] { return deviceId; });
        parts.storeFailure = StoreFailure([this](const QString& error, const QString&) {
            ++fatalCount;
            fatalError = error;
        });
        parts.storeDirectory = storeDir();
        parts.router = router;
        m_services = std::make_unique<ApplicationServices>(std::move(parts));
    }
    void stop() { m_services.reset(); }

    // The settings another build would have: this build's values with that edition, its deployment
    // file from the bundle, and the cipher word and URL scheme given (empty: this build's). For tests
    // that check one edition's, cipher's or scheme's behaviour whatever the suite is built for.
    static EditionSettings buildOf(Edition edition, const QString& cipher = QString(),
                                   const QString& urlScheme = QString())
    {
        const Bundle bundle;
        const EditionSettings own = EditionSettings::forBuild(bundle);
        const QString name = editionName(edition);
        return EditionSettings::load(name, own.buildType, own.version, cipher.isEmpty() ? own.cipher : cipher,
                                     urlScheme.isEmpty() ? own.urlScheme : urlScheme,
                                     EditionSettings::deploymentFilePath(name, bundle));
    }
    // Leaves the old folder behind: the next start() is a first run.
    void newFolder()
    {
        stop();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    // The same in a folder under `parent` (a RAM disk, for speed).
    void newFolderIn(const QString& parent)
    {
        stop();
        m_dir = std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral("halvora-XXXXXX")));
    }

    bool isValid() const { return m_dir->isValid(); }
    const ApplicationContext& app() const { return m_services->context(); }
    ApplicationServices& services() { return *m_services; }
    RecordStore& store() { return m_services->store(); }

    QString folder() const { return m_dir->path(); }
    QString storeDir() const { return m_dir->filePath(QStringLiteral("data")); }
    QString storeFile() const { return QDir(storeDir()).filePath(QStringLiteral("Halvora.sqlite")); }

    // Test parts. Empty settings and texts stand for the build's.
    std::optional<EditionSettings> settings;
    std::shared_ptr<ResourceSource> texts;
    std::shared_ptr<Keychain> keychain = std::make_shared<MemoryKeychain>();
    QString deviceId = QStringLiteral("DEVICE-A");
    // Microseconds since 1970 UTC; empty for the system clock.
    std::optional<qint64> nowMicros;
    // The screens' router (the screen tests make one); kept across start()s, like the window it keeps.
    std::shared_ptr<AppRouter> router;
    int fatalCount = 0;
    QString fatalError;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ApplicationServices> m_services;
};
