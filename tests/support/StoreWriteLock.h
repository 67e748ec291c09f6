#pragma once

#include <QString>

#include <sqlite3.h>

#include "platform/store/ObjectContext.h"

// A second connection that holds the store file's write lock while it lives: the store can still
// read, but every save fails as it would on a full or locked disk. Meanwhile the store gives up at
// once instead of waiting out its busy time-out.
class StoreWriteLock
{
public:
    explicit StoreWriteLock(ObjectContext* store) : m_store(store)
    {
        m_store->setBusyTimeout(0);
        if (sqlite3_open(m_store->filePath().toUtf8().constData(), &m_db) == SQLITE_OK)
            m_locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriteLock()
    {
        if (m_locked)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_store->setBusyTimeout(ObjectContext::defaultBusyTimeoutMs);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool locked() const { return m_locked; }

private:
    ObjectContext* m_store;
    sqlite3* m_db = nullptr;
    bool m_locked = false;
};
