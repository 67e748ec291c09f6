#pragma once

#include <QString>

#include <sqlite3.h>

// A second connection that holds the store file's write lock while it lives: the store can still
// read, but every save fails as it would on a full or locked disk.
class StoreWriteLock
{
public:
    explicit StoreWriteLock(const QString& filePath)
    {
        if (sqlite3_open(filePath.toUtf8().constData(), &m_db) == SQLITE_OK)
            m_locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriteLock()
    {
        if (m_locked)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool locked() const { return m_locked; }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
};
