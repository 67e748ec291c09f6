#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <QCoreApplication>

#include "platform/ui/barcode/BarcodeDecoder.h"
#include "platform/ui/barcode/CameraBarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "tests/support/BarcodeImages.h"

namespace
{

using BarcodeImages::Symbology;

// Runs the main loop until the condition holds or a generous budget is spent.
bool runUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired()) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(10);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}

// The file source's one read, waited for.
QString readFile(const QString& path)
{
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
        const QString png = BarcodeImages::makePng(dir.path(), QString::number(n++), c.symbology, QLatin1String(c.data));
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
    ASSERT_TRUE(camera.isAvailable());
    int failures = 0;
    int reads = 0;
    QThread* failedOn = nullptr;
    ASSERT_TRUE(camera.start([&reads](const QString&) { ++reads; },
                             [&failures, &failedOn]() {
                                 ++failures;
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
