#include "platform/store/StoreLock.h"

#include <QLockFile>

StoreLock::StoreLock(const QString& storeFilePath)
    : m_path(storeFilePath + QStringLiteral(".lock")), m_lock(std::make_unique<QLockFile>(m_path))
{
    // Stale only when its client is gone, however long it has been running.
    m_lock->setStaleLockTime(0);
}

StoreLock::~StoreLock() = default;

bool StoreLock::tryLock()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

bool StoreLock::isLocked() const
{
    return m_lock->isLocked();
}
