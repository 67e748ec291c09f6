#include "tests/support/BarcodeImages.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace BarcodeImages
{

QString makePng(const QString& folder, const QString& name, Symbology symbology, const QString& data)
{
    const char* type = symbology == Symbology::Code128 ? "20" : symbology == Symbology::Interleaved2of5 ? "3" : "58";
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QProcess zint;
    // A quiet zone around the bars and two pixels a module, as a bill printer leaves them.
    zint.start(QStringLiteral("zint"),
               {QStringLiteral("-b"), QLatin1String(type), QStringLiteral("--scale=2"), QStringLiteral("--whitesp=10"),
                QStringLiteral("--vwhitesp=10"), QStringLiteral("-o"), path, QStringLiteral("-d"), data});
    if (!zint.waitForFinished(30000) || zint.exitStatus() != QProcess::NormalExit || zint.exitCode() != 0) {
        std::fprintf(stderr, "zint could not encode %s: %s %s\n", qPrintable(data), qPrintable(zint.errorString()),
                     zint.readAllStandardError().constData());
        return QString();
    }
    return QFileInfo::exists(path) ? path : QString();
}

QString makePhoto(const QString& folder, const QString& name, QSize size, const QString& data)
{
    QImage photo(size, QImage::Format_RGB32);
    if (photo.isNull())
        return QString();
    photo.fill(QColor(232, 228, 218));
    QPainter painter(&photo);
    // Sensor noise, as a tile: a flat page would make a JPEG no phone writes.
    QImage noise(256, 256, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            const int shade = int(random.bounded(256));
            noise.setPixel(x, y, qRgba(shade, shade, shade, 24));
        }
    for (int y = 0; y < size.height(); y += noise.height())
        for (int x = 0; x < size.width(); x += noise.width())
            painter.drawImage(QPoint(x, y), noise);
    if (!data.isEmpty()) {
        const QString png = makePng(folder, name + QStringLiteral("-barcode"), Symbology::Code128, data);
        const QImage barcode(png);
        if (barcode.isNull())
            return QString();
        const int width = size.width() / 3;
        const int height = barcode.height() * width / barcode.width();
        painter.drawImage(QRect((size.width() - width) / 2, (size.height() - height) / 2, width, height), barcode);
    }
    painter.end();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".jpg"));
    return photo.save(path, "JPG", 90) ? path : QString();
}

ArrivingPicture::ArrivingPicture(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    const QByteArray local = QFile::encodeName(path);
    if (mkfifo(local.constData(), 0600) != 0)
        return;
    // Opened for reading and writing, the pipe never waits for a second party: a reader of the file
    // opens it at once and then waits for bytes, and writing never waits for a reader.
    m_fd = open(local.constData(), O_RDWR | O_NONBLOCK);
    if (m_fd >= 0)
        m_path = path;
}

ArrivingPicture::~ArrivingPicture()
{
    if (m_fd >= 0)
        close(m_fd);
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool ArrivingPicture::waitForReader(int milliseconds) const
{
    if (m_fd < 0)
        return false;
    const QString own = QFileInfo(m_path).canonicalFilePath();
    const QDeadlineTimer deadline(milliseconds);
    do {
        // The pipe's open ends in this process: this one's own, and a reader's once it has opened.
        int ends = 0;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == own)
                ++ends;
        if (ends > 1)
            return true;
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return false;
}

bool ArrivingPicture::arrive(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    qsizetype written = 0;
    const QDeadlineTimer deadline(10000);
    while (written < bytes.size() && !deadline.hasExpired()) {
        const ssize_t n = write(m_fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        else
            QThread::msleep(1); // the pipe is full until its reader takes some
    }
    close(m_fd);
    m_fd = -1;
    return written == bytes.size();
}

} // namespace BarcodeImages
