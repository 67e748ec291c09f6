/*
 * Puts a thin layer between SQLite and the platform's file access that announces file changes
 * before they happen. The constructor copies the default VFS, swaps in its own open and delete,
 * and registers the copy as the default. Files opened through it carry a method table that
 * forwards to the real file, with writes, truncations and syncs passing through point() first. The
 * callbacks find their state through one global pointer, so it is set before registration and has
 * to stay valid until the last file is closed.
 */
#include "tests/support/WritePoints.h"

#include <sqlite3.h>

#include <cstdlib>

namespace
{

struct Shim {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::function<void(int)> before;
    int count = 0;
};
Shim* active = nullptr;

// Our file, with the platform's own file right behind it.
struct File {
    // Has to stay the first member: SQLite holds only a sqlite3_file pointer, and realOf() casts
    // it back to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f)->real;
}

void point()
{
    // Counted before the call, so a callback that ends the process at point 3 leaves two
    // operations done and the third not begun.
    ++active->count;
    if (active->before)
        active->before(active->count);
}

int fileClose(sqlite3_file* f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}
int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xRead(realOf(f), data, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    point();
    return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    point();
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    point();
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int fileLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int fileUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int fileCheckReserved(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int fileSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int fileCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1: no shared memory (the store keeps a rollback journal) and no memory mapping.
const sqlite3_io_methods fileMethods = {
    1,          fileClose,         fileRead,    fileWrite,      fileTruncate,        fileSync, fileSize, fileLock,
    fileUnlock, fileCheckReserved, fileControl, fileSectorSize, fileCharacteristics, nullptr,  nullptr,  nullptr,
    nullptr,    nullptr,           nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<File*>(f);
    // SQLite allocates szOsFile bytes per file, so the platform's part starts right after ours in
    // the same block.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // The flag alone counts, whether or not the file already exists.
    if (flags & SQLITE_OPEN_CREATE)
        point();
    const int rc = active->real->xOpen(active->real, name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so ours is set only when
    // the real file has methods to forward to.
    f->pMethods = file->real->pMethods ? &fileMethods : nullptr;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    point();
    return active->real->xDelete(active->real, name, syncDir);
}

} // namespace

WritePoints::WritePoints(std::function<void(int point)> before)
{
    if (active)
        std::abort(); // one at a time
    sqlite3_initialize();
    auto* shim = new Shim;
    shim->real = sqlite3_vfs_find(nullptr);
    shim->before = std::move(before);
    // The platform's VFS in every other respect; its own functions reach its own data through the copy.
    shim->vfs = *shim->real;
    shim->vfs.zName = "hlv-write-points";
    shim->vfs.pNext = nullptr;
    shim->vfs.szOsFile = int(sizeof(File)) + shim->real->szOsFile;
    shim->vfs.xOpen = vfsOpen;
    shim->vfs.xDelete = vfsDelete;
    active = shim;
    sqlite3_vfs_register(&shim->vfs, 1);
}

WritePoints::~WritePoints()
{
    // Unregistered before it is freed, since SQLite keeps a pointer to the struct and not a copy.
    sqlite3_vfs_unregister(&active->vfs);
    sqlite3_vfs_register(active->real, 1);
    delete active;
    active = nullptr;
}

int WritePoints::count() const
{
    return active->count;
}
