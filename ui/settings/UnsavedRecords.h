#pragma once

#include <QList>

#include <memory>

#include "model/ApplicationContext.h"
#include "model/RecordStore.h"

// A new record whose save failed is still pending in the context, and the next save by anyone would
// write it after the user was told nothing was kept: drop the pending ones among these.
template <class T> void dropUnsaved(const ApplicationContext& app, const QList<std::shared_ptr<T>>& records)
{
    for (const std::shared_ptr<T>& record : records) {
        if (record && record->isInserted())
            app.store.managedObjectContext()->remove(record);
    }
}
