#pragma once

#include <QString>

// One client per store: a lock file beside the store file ("<store>.lock"), held while the store is
// open. A lock left by a client that has ended is taken over (the kernel lets it go with its holder).
class StoreLock
{
public:
    explicit StoreLock(const QString& storeFilePath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False when another running client holds the lock (or the lock file cannot be made).
    bool tryLock();
    bool isLocked() const;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1; // the lock file, open while the lock is held
};
