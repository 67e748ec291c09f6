#include "model/RecordStore.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

#include "model/HalvoraModel.h"
#include "platform/keychain/Keychain.h"
#include "platform/keychain/WrappingKeySealer.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/StoreLocation.h"
#include "platform/store/StoreLock.h"

namespace
{
struct Store {
    std::unique_ptr<ObjectContext> context;
    std::unique_ptr<StoreLock> lock;
    QString directory;
};

Store& store()
{
    static Store s;
    return s;
}

// Leaves a context that is not open (every fetch fails, nothing is written), then reports.
ObjectContext* refuse(const QString& error, const QString& detail)
{
    Store& s = store();
    s.context = std::make_unique<ObjectContext>(HalvoraModel::model());
    StoreFailure::fatal(error, detail);
    return s.context.get();
}
} // namespace

ObjectContext* RecordStore::openAt(const QString& directory)
{
    Store& s = store();
    s.context = std::make_unique<ObjectContext>(HalvoraModel::model());
    s.lock.reset();
    s.directory = directory;
    if (const char* cause = StoreLocation::preparePrivateDirectory(directory))
        return refuse(QLatin1String(cause), directory);
    const QString path = storeFilePath();
    auto lock = std::make_unique<StoreLock>(path);
    if (!lock->tryLock())
        return refuse(QLatin1String(StoreErrors::alreadyRunning), lock->lockFilePath());
    s.lock = std::move(lock);

    // The key is asked for before the file is touched, so a refusal leaves both as they were.
    Keychain& keychain = *Keychain::shared();
    const Keychain::ReadResult kept = keychain.read(QLatin1String(WrappingKeySealer::keyName));
    if (kept.status == Keychain::Status::Unavailable)
        return refuse(QLatin1String(StoreErrors::keychainUnavailable), QStringLiteral("keychain"));
    const QFileInfo file(path);
    if (kept.status == Keychain::Status::Found && file.exists() && file.size() == 0)
        return refuse(QLatin1String(StoreErrors::emptyStoreFile), path);

    if (!s.context->open(path))
        return s.context.get();
    const WrappingKeySealer::ForStore sealer = WrappingKeySealer::forStore(kept, keychain, *s.context);
    if (!sealer.sealer) {
        if (!sealer.refusal) // the store has reported its own read failure
            return s.context.get();
        return refuse(QLatin1String(sealer.refusal), QStringLiteral("keychain"));
    }
    s.context->setSealer(sealer.sealer);
    return s.context.get();
}

ObjectContext* RecordStore::managedObjectContext()
{
    if (!store().context)
        return openAt(StoreLocation::dataDirectory());
    return store().context.get();
}

bool RecordStore::saveContext()
{
    ObjectContext* context = store().context.get();
    if (!context)
        return true;
    // A store that did not open holds nothing the file could take.
    return context->isOpen() && (!context->hasChanges() || context->save());
}

QString RecordStore::applicationDocumentsDirectory()
{
    return store().context ? store().directory : StoreLocation::dataDirectory();
}

QString RecordStore::storeFilePath()
{
    return QDir(applicationDocumentsDirectory()).filePath(QLatin1String(StoreLocation::storeFileName));
}

void RecordStore::close()
{
    store().context.reset();
    store().lock.reset();
    store().directory.clear();
}
