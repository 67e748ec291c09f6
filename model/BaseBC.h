#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "model/ApplicationContext.h"
#include "model/RecordStore.h"

// The base of every store class. A store object holds no records of its own: every one of them works
// on the application context's one store, so any number may exist at a time.
class BaseBC
{
public:
    explicit BaseBC(const ApplicationContext& app) : m_app(app) {}
    virtual ~BaseBC() = default;

    const ApplicationContext& app() const { return m_app; }
    // The application's one object context (asked for on every call).
    ObjectContext* managedObjectContext() const { return m_app.store.managedObjectContext(); }
    // Saves the context when it has changes; true when everything is in the file.
    [[nodiscard]] bool saveCurrentContext() const { return m_app.store.saveContext(); }
    // The largest value of the id attribute over the records of the type (pending new ones included);
    // 0 when there are none. A failed query is logged and gives 0.
    qint32 maxIdWithEntityName(const QString& entityName, const QString& fieldName) const;

protected:
    // The matching records in store order; an empty list and a log line when the fetch fails.
    template <class T> QList<std::shared_ptr<T>> fetch(const FetchRequest& request) const
    {
        ObjectContext* context = managedObjectContext();
        const ObjectContext::FetchResult result = context->fetch(request);
        if (!result.ok) {
            logFetchError(result.error);
            return {};
        }
        return context->cast<T>(result.objects);
    }
    // The last matching record in store order (the newest), or null; a log line when the fetch fails.
    // No list of the records is made: most look-ups want one record and find one or none.
    template <class T> std::shared_ptr<T> fetchLast(const FetchRequest& request) const
    {
        const ObjectContext::FetchResult result = managedObjectContext()->fetch(request);
        if (!result.ok) {
            logFetchError(result.error);
            return nullptr;
        }
        return lastOf<T>(result.objects);
    }
    // The last record of the type among those a fetch found, or null.
    template <class T> static std::shared_ptr<T> lastOf(const QList<std::shared_ptr<StoredObject>>& found)
    {
        for (auto it = found.crbegin(); it != found.crend(); ++it) {
            if (auto record = std::dynamic_pointer_cast<T>(*it))
                return record;
        }
        return nullptr;
    }
    template <class T> QList<std::shared_ptr<T>> fetchAll() const
    {
        return fetch<T>(FetchRequest{entityNameOf<T>(), {}, 20});
    }
    template <class T> FetchRequest requestFor() const { return FetchRequest{entityNameOf<T>(), {}, 0}; }

    // A new record of the type with the next id in its id attribute, pending until a save.
    template <class T> std::shared_ptr<T> insertWithNextId(const StoredField::Integer& idField) const
    {
        const QString idName = StoredField::nameOf(idField);
        const qint32 id = maxIdWithEntityName(entityNameOf<T>(), idName) + 1;
        std::shared_ptr<T> record = managedObjectContext()->template insert<T>();
        if (record)
            record->setValue(idName, qint64(id));
        return record;
    }

    static void logFetchError(const StoreError& error);

private:
    const ApplicationContext& m_app;
};
