/*
 * Checks reading barcodes from pictures and from a camera. A picture is decoded directly by
 * BarcodeDecoder or through ImageFileBarcodeSource, which reads on a pool thread and hands the
 * result to a callback on the main thread. That callback runs only while the test processes
 * events, so a test starts the source, pumps the event loop and then checks what arrived. The
 * camera tests use paths that hold no camera, so they cover refusal and failure but no successful
 * read.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <functional>

#include "platform/ui/barcode/BarcodeDecoder.h"
#include "platform/ui/barcode/BarcodeModule.h"
#include "platform/ui/barcode/CameraBarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/EventLoop.h"

namespace
{

using BarcodeImages::Symbology;

using EventLoop::runUntil;

// The file source's one read, waited for.
QString readFile(const QString& path)
{
    // A marker rather than an empty text, because an empty text is itself an answer: the one given
    // for no symbol or an unreadable file.
    QString read = QStringLiteral("<nothing delivered>");
    int deliveries = 0;
    ImageFileBarcodeSource source(path);
    EXPECT_TRUE(source.start(
        [&read, &deliveries](const QString& data) {
            read = data;
            ++deliveries;
        },
        {}));
    EXPECT_TRUE(runUntil([&deliveries] { return deliveries > 0; }));
    // Another turn of the loop gives a second, unwanted delivery the chance to arrive before the
    // count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveries, 1);
    return read;
}

} // namespace

TEST(BarcodeDecoder, ReadsTheFirstSymbolOfDefaultSymbologiesButNeverInterleaved2of5)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        Symbology symbology;
        const char* data;
        const char* read;
    } cases[] = {
        {Symbology::Code128, "12345678901250000002530495", "12345678901250000002530495"},
        {Symbology::Code128, "ABC-12345678901", "ABC-12345678901"},
        {Symbology::QrCode, "1234567890125#2530495", "1234567890125#2530495"},
        // A bill's digits in I25, as some bills print them: switched off, so nothing is read.
        {Symbology::Interleaved2of5, "12345678901250000002530495", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString png =
            BarcodeImages::makePng(dir.path(), QString::number(n++), c.symbology, QLatin1String(c.data));
        ASSERT_FALSE(png.isEmpty()) << "zint is a build dependency";
        EXPECT_EQ(BarcodeDecoder::firstSymbolData(QImage(png)), QLatin1String(c.read));
        EXPECT_EQ(readFile(png), QLatin1String(c.read)) << "the file source reads the same";
    }
}

TEST(BarcodeDecoder, AnImageWithoutASymbolOrNoImageAtAllGivesNothing)
{
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QPainter(&blank).drawText(20, 100, QStringLiteral("1234567890125 2530495"));
    EXPECT_EQ(BarcodeDecoder::firstSymbolData(blank), "");
    EXPECT_EQ(BarcodeDecoder::firstSymbolData(QImage()), "");
    EXPECT_EQ(BarcodeDecoder::firstSymbolData(nullptr, 10, 10, 10), "");

    QTemporaryDir dir;
    const QString notAnImage = dir.filePath("bill.png");
    QFile file(notAnImage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // start() succeeds for both files and the failure arrives as an empty text, the same as for a
    // picture without a symbol. readPicture() below is what tells the two apart.
    for (const QString& path : {notAnImage, dir.filePath("missing.png")})
        EXPECT_EQ(readFile(path), "") << qPrintable(path);
}

TEST(BarcodeDecoder, ACameraThatIsNotThereDoesNotStart)
{
    QTemporaryDir dir;
    CameraBarcodeSource missing(dir.filePath("video0"));
    EXPECT_FALSE(missing.isAvailable());
    bool called = false;
    EXPECT_FALSE(missing.start([&called](const QString&) { called = true; }, [&called]() { called = true; }));
    // Stopping a source that never started has to be harmless, and neither callback may run for a
    // start that was refused.
    missing.stop();
    EXPECT_FALSE(called);
}

TEST(BarcodeDecoder, ACameraThatCannotBeOpenedSaysSoOnTheMainThread)
{
    // A device path that is there but is no camera: the reading thread fails to open it.
    QTemporaryDir dir;
    QFile notACamera(dir.filePath("video0"));
    ASSERT_TRUE(notACamera.open(QIODevice::WriteOnly));
    notACamera.close();
    CameraBarcodeSource camera(notACamera.fileName());
    // The path exists, so the source counts as available and start() succeeds; the failure can
    // come only later, through the second callback.
    ASSERT_TRUE(camera.isAvailable());
    int failures = 0;
    int reads = 0;
    QThread* failedOn = nullptr;
    ASSERT_TRUE(camera.start([&reads](const QString&) { ++reads; },
                             [&failures, &failedOn]() {
                                 ++failures;
                                 // Noted inside the callback, as the reading happens on another
                                 // thread and only the callback's own thread shows where the
                                 // failure was handed over.
                                 failedOn = QThread::currentThread();
                             }));
    EXPECT_FALSE(camera.start({}, {})) << "one reading at a time";
    EXPECT_TRUE(runUntil([&failures] { return failures > 0; }));
    EXPECT_EQ(failedOn, QCoreApplication::instance()->thread());
    camera.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reads, 0);
}

TEST(BarcodeDecoder, APictureFileHasOneOutcomeAndALargePhotoIsLookedAtReducedFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BarcodeModule::Module* module = BarcodeModule::load();
    ASSERT_NE(module, nullptr);
    using Outcome = ImageFileBarcodeSource::Outcome;
    QFile notAPicture(dir.filePath("bill.jpg"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    // A file larger than any photo, without taking the disk (sparse).
    QFile huge(dir.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One megabyte over the limit. The cast comes first so that the whole product is computed in
    // 64 bits.
    ASSERT_TRUE(huge.resize(qint64(ImageFileBarcodeSource::fileLimitMB + 1) * 1024 * 1024));
    huge.close();
    const QString bill = QStringLiteral("12345678901250000002530495");
    // decodes is how often the picture may be decoded. A code found in the first look costs one
    // decode; the blank 12 MP photo costs two, since finding nothing in the reduced picture leads
    // to a second look; a file refused beforehand costs none.
    const struct {
        const char* what;
        QString path;
        Outcome outcome;
        int decodes;
    } cases[] = {
        {"small picture", BarcodeImages::makePng(dir.path(), "small", Symbology::Code128, bill), Outcome::Read, 1},
        {"12 MP photo", BarcodeImages::makePhoto(dir.path(), "photo12", QSize(4000, 3000), bill), Outcome::Read, 1},
        {"photo on its side", BarcodeImages::makePhoto(dir.path(), "portrait", QSize(3000, 4000), bill), Outcome::Read,
         1},
        {"12 MP photo, no barcode", BarcodeImages::makePhoto(dir.path(), "blank", QSize(4000, 3000), QString()),
         Outcome::NoBarcode, 2},
        {"not a picture", notAPicture.fileName(), Outcome::Unreadable, 0},
        {"missing", dir.filePath("missing.png"), Outcome::Unreadable, 0},
        {"a folder", dir.path(), Outcome::Unreadable, 0},
        {"file too large", huge.fileName(), Outcome::TooLarge, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.path.isEmpty());
        // picturesDecoded() is a running count, so only the difference belongs to this case.
        const int before = ImageFileBarcodeSource::picturesDecoded();
        const ImageFileBarcodeSource::Result result =
            ImageFileBarcodeSource::readPicture(c.path, QSize(300, 100), *module);
        EXPECT_EQ(int(result.outcome), int(c.outcome));
        EXPECT_EQ(result.data, c.outcome == Outcome::Read ? bill : QString());
        EXPECT_EQ(ImageFileBarcodeSource::picturesDecoded() - before, c.decodes);
        // A preview is due whenever the picture was decoded, with or without a barcode, and must
        // fit the 300 by 100 passed in.
        const bool looked = c.outcome == Outcome::Read || c.outcome == Outcome::NoBarcode;
        EXPECT_EQ(!result.preview.isNull(), looked);
        if (looked) {
            EXPECT_LE(result.preview.width(), 300);
            EXPECT_LE(result.preview.height(), 100);
        }
    }
}

TEST(BarcodeDecoder, AFileReadIsDeliveredOnceOnTheMainThreadOrNeverOnceStopped)
{
    QTemporaryDir dir;
    const QByteArray bill = [&dir]() {
        QFile png(BarcodeImages::makePng(dir.path(), "bill", Symbology::Code128, "12345678901250000002530495"));
        return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
    }();
    ASSERT_FALSE(bill.isEmpty());
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "waited for");
        // The picture's bytes come only with arrive(), which keeps the read waiting for as long as
        // the test needs.
        BarcodeImages::ArrivingPicture arriving(dir.path(), stopped ? "stopped.png" : "waited.png");
        ImageFileBarcodeSource source(arriving.path());
        int deliveries = 0;
        QString read;
        QThread* deliveredOn = nullptr;
        ASSERT_TRUE(source.start(
            [&](const QString& data) {
                ++deliveries;
                read = data;
                deliveredOn = QThread::currentThread();
            },
            {}));
        EXPECT_TRUE(source.isReading());
        EXPECT_FALSE(source.start({}, {})) << "one read at a time";
        ASSERT_TRUE(arriving.waitForReader());
        QCoreApplication::processEvents();
        EXPECT_EQ(deliveries, 0) << "the file is still arriving";
        // Stopped while the reader is waiting for data, so the read still runs to its end on the
        // pool and only its delivery must be dropped.
        if (stopped)
            source.stop();
        ASSERT_TRUE(arriving.arrive(bill));
        // Waits for the pool first, up to 20 seconds: once the worker is done its result can only
        // be waiting in the main thread's event queue, so the following turns either deliver it or
        // show that nothing comes.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(source.isReading());
        if (stopped) {
            EXPECT_EQ(deliveries, 0);
        } else {
            EXPECT_EQ(deliveries, 1);
            EXPECT_EQ(read, "12345678901250000002530495");
            EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
        }
    }
}
