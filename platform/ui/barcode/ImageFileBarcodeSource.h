#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "platform/ui/barcode/BarcodeSource.h"

namespace BarcodeModule
{
class Module;
}

// A picture of a bill (a photo, a screenshot) in an image file: one read of the first barcode in it.
// The file is read and decoded on a worker thread, never the main thread, and the answer is delivered
// on the main thread, once; stop() abandons the read and nothing is delivered after it. A photo is
// decoded once: a large one first at a reduced size (plenty for a bill's barcode), and only when that
// finds nothing at its full size, within the allocation limit. Without the barcode module nothing is
// delivered: the failure is told and start() is false.
class ImageFileBarcodeSource : public BarcodeSource
{
public:
    enum class Outcome {
        Read,       // a barcode was found: its data
        NoBarcode,  // the picture was looked at and holds none
        Unreadable, // the file cannot be read or is no picture in a format this build reads
        TooLarge,   // the picture is larger than a decode may allocate, or its file larger than a read may
    };
    struct Result {
        Outcome outcome = Outcome::Unreadable;
        QString data;
        // The picture as looked at, fitted into the preview size asked for; null without a picture or
        // when no preview was asked for.
        QImage preview;
    };
    using Finished = std::function<void(const Result& result)>;

    // A picture whose long side is larger is first decoded with this long side.
    static constexpr int reducedLongSide = 2000;
    // The most one decode may allocate, in megabytes: a 48 MP photo at full size fits.
    static constexpr int allocationLimitMB = 256;
    // The largest file read, in megabytes: a 48 MP photo in any format but BMP fits.
    static constexpr int fileLimitMB = 128;

    explicit ImageFileBarcodeSource(QString path, QSize previewSize = QSize())
        : m_path(std::move(path)), m_previewSize(previewSize)
    {
    }
    ~ImageFileBarcodeSource() override;

    ImageFileBarcodeSource(const ImageFileBarcodeSource&) = delete;
    ImageFileBarcodeSource& operator=(const ImageFileBarcodeSource&) = delete;

    bool isAvailable() const override { return true; }
    // Delivers the data of the read, "" for every outcome but a barcode found.
    bool start(Delivery deliver, Failure failed) override;
    // The same read with its whole outcome.
    bool read(Finished finished, Failure failed);
    void stop() override;
    // Started and not yet delivered nor stopped.
    bool isReading() const;

    // The read itself, on the calling thread, with a loaded module; stops early (with a result of no
    // worth) once *abandoned is set.
    static Result readPicture(const QString& path, QSize previewSize, BarcodeModule::Module& module,
                              const std::atomic<bool>* abandoned = nullptr);
    // How many times pictures have been decoded from files in this run (the same picture at a reduced
    // and at full size counts twice).
    static int picturesDecoded();

private:
    struct Job;

    QString m_path;
    QSize m_previewSize;
    std::shared_ptr<Job> m_job;
};
