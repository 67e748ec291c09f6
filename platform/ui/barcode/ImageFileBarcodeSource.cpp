#include "platform/ui/barcode/ImageFileBarcodeSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>

#include "platform/ui/barcode/BarcodeModule.h"

// One read on its way. The worker only reads `abandoned`; everything else is the main thread's.
struct ImageFileBarcodeSource::Job {
    std::atomic<bool> abandoned{false};
    Finished finished;
};

namespace
{

std::atomic<int> decodeCount{0};

// What a decode of the size asks to allocate, at the four bytes a pixel of a colour picture.
bool fitsAllocationLimit(QSize size)
{
    const qint64 bytes = qint64(size.width()) * qint64(size.height()) * 4;
    return bytes <= qint64(ImageFileBarcodeSource::allocationLimitMB) * 1024 * 1024;
}

// The file's bytes, read whole before any decoding: Qt's image readers choose their plugin under a lock
// of the whole process, so a decoder waiting on a slow file would stall every picture the screens load
// meanwhile. Null when the file cannot be read; *tooLarge for a file beyond any picture's size.
QByteArray fileBytes(const QString& path, const std::function<bool()>& isAbandoned, bool* tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const qint64 limit = qint64(ImageFileBarcodeSource::fileLimitMB) * 1024 * 1024;
    if (!file.isSequential() && file.size() > limit) {
        *tooLarge = true;
        return QByteArray();
    }
    QByteArray bytes;
    for (;;) {
        const QByteArray part = file.read(1024 * 1024);
        if (part.isEmpty() || isAbandoned())
            break;
        if (bytes.size() + part.size() > limit) {
            *tooLarge = true;
            return QByteArray();
        }
        bytes += part;
    }
    return bytes;
}

QString firstSymbol(QImage picture, BarcodeModule::Module& module)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    picture = QImage(); // a full-size colour copy is not kept while zbar looks
    return module.firstSymbolData(grey.constBits(), grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()));
}

} // namespace

ImageFileBarcodeSource::~ImageFileBarcodeSource()
{
    stop();
}

int ImageFileBarcodeSource::picturesDecoded()
{
    return decodeCount;
}

ImageFileBarcodeSource::Result ImageFileBarcodeSource::readPicture(const QString& path, QSize previewSize,
                                                                   BarcodeModule::Module& module,
                                                                   const std::atomic<bool>* abandoned)
{
    const auto isAbandoned = [abandoned]() { return abandoned && abandoned->load(); };
    Result result;
    if (isAbandoned())
        return result;
    bool fileTooLarge = false;
    QByteArray bytes = fileBytes(path, isAbandoned, &fileTooLarge);
    if (fileTooLarge)
        result.outcome = Outcome::TooLarge;
    if (bytes.isEmpty() || isAbandoned())
        return result;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    reader.setAllocationLimit(allocationLimitMB);
    if (!reader.canRead())
        return result;                // missing, unreadable, or no picture in a format this build reads
    const QSize full = reader.size(); // not valid for a format that does not say before decoding
    const bool large = full.isValid() && std::max(full.width(), full.height()) > reducedLongSide;
    if (large) {
        reader.setScaledSize(full.scaled(reducedLongSide, reducedLongSide, Qt::KeepAspectRatio));
        // Below the JPEG handler's high-quality mark a JPEG is decoded at the reduced size directly,
        // never whole; plenty for bars a few pixels wide.
        reader.setQuality(40);
    }
    ++decodeCount;
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (full.isValid() && !fitsAllocationLimit(full))
            result.outcome = Outcome::TooLarge;
        return result;
    }
    if (previewSize.isValid())
        result.preview = picture.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (isAbandoned())
        return result;
    result.data = firstSymbol(std::move(picture), module);
    result.outcome = result.data.isEmpty() ? Outcome::NoBarcode : Outcome::Read;
    if (!result.data.isEmpty() || !large || isAbandoned())
        return result;

    // Nothing at the reduced size: a small barcode in a large photo may need every pixel.
    if (!fitsAllocationLimit(full)) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    file.close();
    file.open(QIODevice::ReadOnly);
    QImageReader whole(&file);
    whole.setAllocationLimit(allocationLimitMB);
    ++decodeCount;
    picture = whole.read();
    if (picture.isNull()) {
        // Read at a reduced size but not whole: the decode asked for more than it may.
        result.outcome = Outcome::TooLarge;
        return result;
    }
    if (isAbandoned())
        return result;
    result.data = firstSymbol(std::move(picture), module);
    result.outcome = result.data.isEmpty() ? Outcome::NoBarcode : Outcome::Read;
    return result;
}

bool ImageFileBarcodeSource::start(Delivery deliver, Failure failed)
{
    return read(
        [deliver = std::move(deliver)](const Result& result) {
            if (deliver)
                deliver(result.outcome == Outcome::Read ? result.data : QString());
        },
        std::move(failed));
}

bool ImageFileBarcodeSource::read(Finished finished, Failure failed)
{
    if (isReading())
        return false;
    // Loaded here, on the main thread, before the worker needs it.
    QString reason;
    BarcodeModule::Module* module = BarcodeModule::load(&reason);
    if (!module) {
        // No reader: the picture is not looked at, which is not a picture without a barcode.
        qWarning().noquote() << "error is"
                             << "no barcode reader:" << reason;
        if (failed)
            failed();
        return false;
    }
    auto job = std::make_shared<Job>();
    job->finished = std::move(finished);
    m_job = job;
    QThreadPool::globalInstance()->start([job, module, path = m_path, previewSize = m_previewSize]() {
        const Result result = readPicture(path, previewSize, *module, &job->abandoned);
        if (job->abandoned)
            return;
        // The application outlives every screen, so the answer always has somewhere to land; the job
        // says whether anyone still waits for it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job, result]() {
                if (job->abandoned || !job->finished)
                    return;
                const Finished finished = std::move(job->finished);
                job->finished = nullptr;
                finished(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void ImageFileBarcodeSource::stop()
{
    if (!m_job)
        return;
    m_job->abandoned = true;
    m_job->finished = nullptr;
    m_job.reset();
}

bool ImageFileBarcodeSource::isReading() const
{
    return m_job && m_job->finished;
}
