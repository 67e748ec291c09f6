#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

#include "platform/store/ObjectContext.h"
#include "platform/store/StoreFailure.h"

class Keychain;
class StoreLock;

// The client's object store: the context over "Halvora.sqlite" in one folder (the application's data
// directory in the program), opened on first use and kept until closed. Its sealed values are sealed
// with the per-install wrapping key from the keychain. A store that cannot be opened or saved goes to
// the failure handler (which ends the program); so does a second client on the same store (a lock file
// beside it), a keychain that does not answer, and a wrapping key that does not open the store's
// sealed values. A refused store is left byte for byte as it was, and no new key is written over a
// lost one.
class RecordStore
{
public:
    // Nothing is opened yet. The keychain must outlive the store.
    RecordStore(QString directory, Keychain& keychain, StoreFailure failure);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The context, opening the store on the first call (the folder made 0700 when missing). After a
    // failure whose handler returned, a context that is not open (every fetch fails).
    ObjectContext* managedObjectContext();
    // Saves when there are unsaved changes; otherwise writes nothing. True when nothing is left unsaved;
    // false when the store is not open or the save failed (and the failure's handler returned).
    [[nodiscard]] bool saveContext();
    // The folder the store file is in.
    QString applicationDocumentsDirectory() const { return m_directory; }
    QString storeFilePath() const;

    // Forgets the context without saving, as when the program ends abnormally; the next use reopens.
    void close();

    // Holds the records the client reads for every message it enciphers or deciphers (the key records,
    // as the last read found them; in use one or two): the context keeps only records someone holds,
    // and without this each message would read them from the file and open their sealed keys again. A
    // later fetch still sees every change and every newer record.
    template <class T> void holdKeyRecords(const QList<std::shared_ptr<T>>& records)
    {
        m_heldKeyRecords.assign(records.cbegin(), records.cend());
    }

private:
    ObjectContext* open();
    ObjectContext* refuse(const QString& error, const QString& detail);

    QString m_directory;
    Keychain& m_keychain;
    StoreFailure m_failure;
    std::vector<std::shared_ptr<StoredObject>> m_heldKeyRecords; // before m_context: let go after it
    std::unique_ptr<ObjectContext> m_context;
    std::unique_ptr<StoreLock> m_lock;
};
