#include "platform/store/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The lock is the kernel's lock on the open file (flock), which the kernel lets go when its holder
// ends in any way, so a lock is stale exactly when its client is gone. Nothing is written into the
// file: taking the lock costs no wait for the disk. The file stays beside the store when the lock
// is let go; removing it could let two clients hold locks on two different files.

StoreLock::StoreLock(const QString& storeFilePath) : m_path(storeFilePath + QStringLiteral(".lock")) {}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets the lock go
}

bool StoreLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool StoreLock::isLocked() const
{
    return m_fd >= 0;
}
