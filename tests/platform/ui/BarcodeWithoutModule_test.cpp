// A client whose barcode module cannot be found or loaded: a read fails and says why, never a crash
// and never "no barcode here" for a picture that was not looked at. (Nothing in this program loads
// the module, so each row meets the folder it names.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ui/barcode/BarcodeDecoder.h"
#include "platform/ui/barcode/CameraBarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/BrokenModule.h"
#include "tests/support/EventLoop.h"

namespace
{

class BarcodeWithoutModule : public ::testing::TestWithParam<BrokenModule>
{
protected:
    BrokenModulesFolder m_modules{QStringLiteral("libhalvora_barcode.so"), GetParam()};
    QTemporaryDir m_pictures;
};

TEST_P(BarcodeWithoutModule, AReadFailsWithTheReason)
{
    const QString png =
        BarcodeImages::makePng(m_pictures.path(), QStringLiteral("bill"), BarcodeImages::Symbology::Code128,
                               QStringLiteral("12345678901250000002530495"));
    ASSERT_FALSE(png.isEmpty());

    QString error;
    EXPECT_EQ(BarcodeDecoder::firstSymbolData(QImage(png), &error), "");
    EXPECT_TRUE(error.contains(QLatin1String("no barcode module"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().reason))) << error.toStdString();

    ImageFileBarcodeSource file(png);
    int delivered = 0;
    int failed = 0;
    EXPECT_FALSE(file.start([&](const QString&) { ++delivered; }, [&] { ++failed; }));
    EXPECT_EQ(delivered, 0) << "a picture that was not looked at is not one without a barcode";
    EXPECT_EQ(failed, 1);

    // A device that is there: only the missing reader keeps the camera from starting.
    QFile device(QDir(m_pictures.path()).filePath(QStringLiteral("video0")));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    device.close();
    CameraBarcodeSource camera(device.fileName());
    ASSERT_TRUE(camera.isAvailable());
    int told = 0;
    EXPECT_FALSE(camera.start([&](const QString&) { ++told; }, [&] { ++told; }));
    EventLoop::drain();
    camera.stop();
    EXPECT_EQ(told, 0);
}

INSTANTIATE_TEST_SUITE_P(Modules, BarcodeWithoutModule, brokenModules(), brokenModuleName);

} // namespace
