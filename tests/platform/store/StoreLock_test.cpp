#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/StoreLock.h"

namespace
{

// A client in a process of its own: takes the lock, says so, and holds it until told to end (or
// ends without letting go, as a crash would).
pid_t holderProcess(const QString& store, int toldToEnd[2], int saidLocked[2])
{
    const pid_t child = fork();
    if (child == 0) {
        ::close(toldToEnd[1]); // so that the parent's close is the end of the pipe
        StoreLock lock(store);
        const char locked = lock.tryLock() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t w = ::write(saidLocked[1], &locked, 1);
        char ignored = 0;
        [[maybe_unused]] const ssize_t r = ::read(toldToEnd[0], &ignored, 1);
        _exit(0); // no destructor: the kernel alone lets the lock go
    }
    return child;
}

TEST(StoreLock, AnotherRunningProcessHoldsItUntilItEndsHoweverItEnds)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("Halvora.sqlite"));
    int toldToEnd[2];
    int saidLocked[2];
    ASSERT_EQ(::pipe(toldToEnd), 0);
    ASSERT_EQ(::pipe(saidLocked), 0);
    const pid_t holder = holderProcess(store, toldToEnd, saidLocked);
    ASSERT_GT(holder, 0);
    char locked = 0;
    ASSERT_EQ(::read(saidLocked[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');

    StoreLock second(store);
    EXPECT_FALSE(second.tryLock()) << "held by a running client";
    EXPECT_FALSE(second.isLocked());

    ::close(toldToEnd[1]); // the holder ends without letting go
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(second.tryLock()) << "its client is gone";
    EXPECT_TRUE(second.isLocked());
    for (int fd : {toldToEnd[0], saidLocked[0], saidLocked[1]})
        ::close(fd);
}

TEST(StoreLock, ALockFileLeftBehindIsTakenAndAHeldOneIsNotTakenTwice)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("Halvora.sqlite"));
    {
        // What an earlier client may have left: a file naming a process.
        QFile left(store + QStringLiteral(".lock"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("1\nhalvora\nsomewhere\n");
    }
    auto first = std::make_unique<StoreLock>(store);
    EXPECT_EQ(first->lockFilePath(), store + QStringLiteral(".lock"));
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->tryLock()) << "asking again keeps it";
    StoreLock second(store);
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_TRUE(second.tryLock());

    StoreLock nowhere(dir.filePath(QStringLiteral("no-such-folder/Halvora.sqlite")));
    EXPECT_FALSE(nowhere.tryLock()) << "a lock file that cannot be made";
}

} // namespace
