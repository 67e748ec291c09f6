#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One client per store: a lock file beside the store file ("<store>.lock"), held while the store is
// open. A lock left by a client that has ended is taken over.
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
    std::unique_ptr<QLockFile> m_lock;
};
