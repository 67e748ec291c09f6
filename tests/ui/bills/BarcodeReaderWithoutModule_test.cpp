// The barcode reader screen of a client whose barcode module cannot be loaded: a picture that was not
// looked at is not reported as one without a barcode, and nothing moves on. (A program of its own: once
// the module has loaded in a program it stays loaded.)
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>

#include "tests/support/BarcodeImages.h"
#include "tests/support/BrokenModule.h"
#include "tests/support/ScriptedBarcodeSource.h"
#include "tests/ui/ServiceScreenTest.h"
#include "ui/bills/BillPaymentKeys.h"
#include "ui/bills/ReaderSampleViewController.h"

namespace
{

class BarcodeReaderWithoutModule : public ServiceScreenTest
{
protected:
    BrokenModulesFolder m_modules{QStringLiteral("libhalvora_barcode.so"), BrokenModule{"missing", false, ""}};
    QTemporaryDir m_pictures;
};

} // namespace

TEST_F(BarcodeReaderWithoutModule, ABillPictureIsNotCalledBarcodeFreeAndNothingMovesOn)
{
    const QString picture =
        BarcodeImages::makePng(m_pictures.path(), QStringLiteral("bill"), BarcodeImages::Symbology::Code128,
                               QStringLiteral("12345678901250000002530495"));
    ASSERT_FALSE(picture.isEmpty()) << "zint is a build dependency";
    auto* reader = open<ReaderSampleViewController>(
        [](CommandRequestInfo& r) {
            r.setType(12);
            r.setCommand(103);
            r.setParameters("stale");
        },
        nullptr,
        [&picture](ReaderSampleViewController* screen) {
            screen->setCameraSource(std::make_unique<ScriptedBarcodeSource>(false));
            screen->setFileChooser(
                [&picture](QWidget*, const QString&, std::function<void(const QString&)> chosen) { chosen(picture); });
        });
    tap(reader->fileButton());

    EXPECT_EQ(top(), reader);
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "stale");
    const QString shown = reader->resultText()->toPlainText();
    EXPECT_TRUE(shown.endsWith(text(BillPaymentKeys::MSG_BARCODE_READER_FAILED))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(text(BillPaymentKeys::MSG_NO_BILL_BARCODE)));
    EXPECT_FALSE(reader->resultImage()->isVisibleTo(reader->view()));
}
