/*
 * Keeps each secret as one line of Base64 in a file of its own. Reading tells an absent file from
 * an unusable one, because PlatformKeychain may report a secret as missing only when its file is
 * absent. Writing fills a neighbouring file that takes the final name once complete.
 */
#include "platform/keychain/FileKeychain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/StoreLocation.h"

QString FileKeychain::filePath(const QString& name) const
{
    return QDir(m_directory).filePath(name + QStringLiteral(".key"));
}

Keychain::ReadResult FileKeychain::read(const QString& name)
{
    if (!isPlainName(name))
        return {Status::Unavailable, {}};
    QFile file(filePath(name));
    if (!file.exists())
        return {Status::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Unavailable, {}};
    // Trimming takes off the newline that write adds, which the strict decoding would reject.
    const auto decoded =
        QByteArray::fromBase64Encoding(file.readAll().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {Status::Unavailable, {}};
    return {Status::Found, *decoded};
}

bool FileKeychain::write(const QString& name, const QByteArray& secret)
{
    if (!isPlainName(name) || !StoreLocation::makePrivateDirectory(m_directory))
        return false;
    // Written beside the final name and renamed over it, so a crash never leaves half a key.
    const QByteArray target = QFile::encodeName(filePath(name));
    const QByteArray temporary = target + ".new";
    // O_TRUNC empties a leftover from an interrupted write; such a file keeps its old mode, hence
    // the fchmod that follows.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    const QByteArray text = secret.toBase64() + '\n';
    qsizetype done = 0;
    while (done < text.size()) {
        // A call may take only part: if 20 of 45 bytes go out, the next round starts at byte 20.
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // Synced before the rename, so the contents are on disk before the final name refers to them.
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

bool FileKeychain::remove(const QString& name)
{
    if (!isPlainName(name))
        return false;
    const QString path = filePath(name);
    return QFile::remove(path) || !QFileInfo::exists(path);
}
