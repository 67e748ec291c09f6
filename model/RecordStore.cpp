#include "model/RecordStore.h"

#include <QDir>
#include <QFileInfo>

#include "model/HalvoraModel.h"
#include "platform/keychain/Keychain.h"
#include "platform/keychain/WrappingKeySealer.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoreLocation.h"
#include "platform/store/StoreLock.h"

RecordStore::RecordStore(QString directory, Keychain& keychain, StoreFailure failure)
    : m_directory(std::move(directory)), m_keychain(keychain), m_failure(std::move(failure))
{
}

RecordStore::~RecordStore() = default;

// Leaves a context that is not open (every fetch fails, nothing is written), then reports.
ObjectContext* RecordStore::refuse(const QString& error, const QString& detail)
{
    m_context = std::make_unique<ObjectContext>(HalvoraModel::model(), m_failure);
    m_failure.fatal(error, detail);
    return m_context.get();
}

ObjectContext* RecordStore::open()
{
    m_context = std::make_unique<ObjectContext>(HalvoraModel::model(), m_failure);
    m_lock.reset();
    if (const char* cause = StoreLocation::preparePrivateDirectory(m_directory))
        return refuse(QLatin1String(cause), m_directory);
    const QString path = storeFilePath();
    auto lock = std::make_unique<StoreLock>(path);
    if (!lock->tryLock())
        return refuse(QLatin1String(StoreErrors::alreadyRunning), lock->lockFilePath());
    m_lock = std::move(lock);

    // The key is asked for before the file is touched, so a refusal leaves both as they were.
    const Keychain::ReadResult kept = m_keychain.read(QLatin1String(WrappingKeySealer::keyName));
    if (kept.status == Keychain::Status::Unavailable)
        return refuse(QLatin1String(StoreErrors::keychainUnavailable), QStringLiteral("keychain"));
    const QFileInfo file(path);
    if (kept.status == Keychain::Status::Found && file.exists() && file.size() == 0)
        return refuse(QLatin1String(StoreErrors::emptyStoreFile), path);

    if (!m_context->open(path))
        return m_context.get();
    const WrappingKeySealer::ForStore sealer = WrappingKeySealer::forStore(kept, m_keychain, *m_context);
    if (!sealer.sealer) {
        if (!sealer.refusal) // the store has reported its own read failure
            return m_context.get();
        return refuse(QLatin1String(sealer.refusal), QStringLiteral("keychain"));
    }
    m_context->setSealer(sealer.sealer);
    // Values that earlier releases kept in the clear (the log's replies and transfer passwords) are
    // sealed before anything reads them; a store that cannot take them has reported its failure.
    m_context->sealClearValues();
    return m_context.get();
}

ObjectContext* RecordStore::managedObjectContext()
{
    return m_context ? m_context.get() : open();
}

bool RecordStore::saveContext()
{
    ObjectContext* context = m_context.get();
    if (!context)
        return true;
    // A store that did not open holds nothing the file could take.
    return context->isOpen() && (!context->hasChanges() || context->save());
}

QString RecordStore::storeFilePath() const
{
    return QDir(m_directory).filePath(QLatin1String(StoreLocation::storeFileName));
}

void RecordStore::close()
{
    m_heldKeyRecords.clear();
    m_context.reset();
    m_lock.reset();
}
