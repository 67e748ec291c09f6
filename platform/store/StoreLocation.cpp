/*
 * Finds the application's private folders through Qt's standard paths and makes a given folder
 * usable by its owner alone, answering with a cause text or null.
 */
#include "platform/store/StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include "platform/store/StoreErrors.h"

QString StoreLocation::dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString StoreLocation::configDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

const char* StoreLocation::preparePrivateDirectory(const QString& path)
{
    if (path.isEmpty())
        return StoreErrors::folderNotCreated;
    struct stat info {
    };
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode))
            return StoreErrors::folderNotCreated;
        // Must come before the chmod below, which would hand the write permission back and hide
        // that the folder was read-only.
        if (!(info.st_mode & S_IWUSR))
            return StoreErrors::folderNotWritable;
    } else if (!QDir().mkpath(path)) {
        return StoreErrors::folderNotCreated;
    }
    // Runs for an existing folder too, so one found at 0755 ends at 0700.
    if (::chmod(native.constData(), S_IRWXU) != 0)
        return StoreErrors::folderNotPrivate;
    return nullptr;
}
