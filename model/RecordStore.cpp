#include "model/RecordStore.h"

#include <QDir>

#include <memory>

#include "model/HalvoraModel.h"
#include "platform/keychain/Keychain.h"
#include "platform/keychain/WrappingKeySealer.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/StoreLocation.h"

namespace
{
struct Store {
    std::unique_ptr<ObjectContext> context;
    QString directory;
};

Store& store()
{
    static Store s;
    return s;
}
} // namespace

ObjectContext* RecordStore::openAt(const QString& directory)
{
    Store& s = store();
    s.context = std::make_unique<ObjectContext>(HalvoraModel::model());
    s.directory = directory;
    if (!StoreLocation::makePrivateDirectory(directory)) {
        StoreFailure::fatal(QStringLiteral("the store's folder cannot be made private"), directory);
        return s.context.get();
    }
    std::shared_ptr<WrappingKeySealer> sealer = WrappingKeySealer::fromKeychain(*Keychain::shared());
    if (!sealer) {
        // Without the wrapping key the secrets could be neither read nor written.
        StoreFailure::fatal(QStringLiteral("the store's wrapping key is not available"), QStringLiteral("keychain"));
        return s.context.get();
    }
    s.context->setSealer(std::move(sealer));
    s.context->open(storeFilePath());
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
    store().directory.clear();
}
