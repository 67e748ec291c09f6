#pragma once

#include "model/RecordStore.h"

// Writes what the context holds now; true once the file holds it (nothing pending counts as done).
// The settings screens report a false as an error instead of a success.
inline bool saveNow()
{
    RecordStore::managedObjectContext(); // opens the store when nothing has yet
    return RecordStore::saveContext();
}
