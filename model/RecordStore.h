#pragma once

#include <QString>

#include "platform/store/ObjectContext.h"

// The client's one object store: the context over "Halvora.sqlite" in the application's data
// directory, created on first use and kept for the run. Its sealed values are sealed with the
// per-install wrapping key from Keychain::shared(). A store that cannot be opened or saved ends the
// program (StoreFailure); so does a second client on the same store (a lock file beside it), a
// keychain that does not answer, and a wrapping key that does not open the store's sealed values.
// A refused store is left byte for byte as it was, and no new key is written over a lost one.
class RecordStore
{
public:
    // The one context, opening the store on the first call. After a failure whose handler returned,
    // a context that is not open (every fetch fails).
    static ObjectContext* managedObjectContext();
    // Saves when there are unsaved changes; otherwise writes nothing. True when nothing is left unsaved;
    // false when the store is not open or the save failed (and the failure's handler returned).
    [[nodiscard]] static bool saveContext();
    // The folder the store file is in (the data directory unless openAt chose another).
    static QString applicationDocumentsDirectory();
    static QString storeFilePath();

    // Opens the store in the given folder (made 0700 when missing), replacing any open one without
    // saving it: for tests and for a location chosen by the application.
    static ObjectContext* openAt(const QString& directory);
    // Forgets the context without saving, as when the program ends abnormally; the next use reopens.
    static void close();
};
