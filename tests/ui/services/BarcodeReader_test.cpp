// The barcode reader: every source (an image file, a camera, none) takes the one path into the bill
// form. Barcode pictures are made by a real encoder at test time.
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/ui/TextField.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/ScriptedBarcodeSource.h"
#include "tests/ui/services/ServiceScreenTest.h"
#include "ui/services/BillPaymentKeys.h"
#include "ui/services/BillPaymentViewController.h"
#include "ui/services/ReaderSampleViewController.h"

namespace
{

using BarcodeImages::Symbology;

// Drives the reader screen through taps and scripted input, then checks what the router and the
// top screen hold. openReader puts in a scripted camera and a chooser that answers at once with
// m_picked. A picture or a camera read then leads either to the bill form, with both identifiers
// in the request, or to a note on the reader. The chooser looks at m_picked when the file button
// is tapped, so a test may set it after openReader but must do so before the tap. m_camera points
// to the source of the reader opened last.
class BarcodeReaderTest : public ServiceScreenTest
{
protected:
    // The reader over a tarvin-like request, with a scripted camera (or none) and a file chooser that
    // picks `m_picked`.
    ReaderSampleViewController* openReader(bool camera)
    {
        return open<ReaderSampleViewController>(
            [](CommandRequestInfo& r) {
                r.setType(12);
                r.setCommand(103);
                r.setAccountNumber("1234-567-12345678-123");
                // A marker: if a read that found no bill still wrote to the request, this text
                // would be gone.
                r.setParameters("stale");
            },
            nullptr,
            [this, camera](ReaderSampleViewController* reader) {
                auto source = std::make_unique<ScriptedBarcodeSource>(camera);
                // Taken before the move, because source is null once the reader has taken it over.
                m_camera = source.get();
                reader->setCameraSource(std::move(source));
                reader->setFileChooser([this](QWidget*, const QString& title, std::function<void(const QString&)> chosen) {
                    m_chooserTitle = title;
                    // An empty path stands for a cancelled dialog: the callback is not called at
                    // all, which differs from calling it with an empty path.
                    if (!m_picked.isEmpty())
                        chosen(m_picked);
                });
            });
    }
    QString picture(Symbology symbology, const QString& data)
    {
        // The counter gives pictures made in the same test different names, so a later one cannot
        // overwrite an earlier one.
        const QString path = BarcodeImages::makePng(m_dir.path(), QString::number(m_pictures++), symbology, data);
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a QString.
        EXPECT_FALSE(path.isEmpty()) << "zint is a build dependency";
        return path;
    }
    // The bill form the read opened, or null.
    BillPaymentViewController* form() const { return qobject_cast<BillPaymentViewController*>(top()); }

    QTemporaryDir m_dir;
    int m_pictures = 0;
    // Not owned: it dangles once the reader that holds the source is deleted.
    ScriptedBarcodeSource* m_camera = nullptr;
    QString m_picked;
    QString m_chooserTitle;
};

} // namespace

TEST_F(BarcodeReaderTest, ACode128PictureOpenedFromAFileFillsTheBillForm)
{
    auto* reader = openReader(false);
    EXPECT_EQ(reader->title(), text(BillPaymentKeys::TITLE_BILL_PAYMENT));
    m_picked = picture(Symbology::Code128, "12345678901250000002530495");
    tap(reader->fileButton());
    EXPECT_EQ(m_chooserTitle, text(BillPaymentKeys::TITLE_SCAN_IMAGE_FILE));

    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->billCodeTextField()->text(), "1234567890125");
    EXPECT_EQ(form()->paymentTextField()->text(), "2530495");
    EXPECT_TRUE(form()->payViaBarcode());
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.back().className, "BillPaymentViewController");
    EXPECT_TRUE(m_router->moves.back().copy);
    EXPECT_FALSE(m_router->moves.back().hideBackButton);
    EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"UseBarcode", "Yes"}}));
    // The 26 characters split into 1234567890125 and 0000002530495, and the second half loses its
    // zeros as a number. No "#" closes the text yet; the form adds that one when it hands over.
    EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495");
    EXPECT_EQ(topRequest().command(), 103);
    EXPECT_EQ(reader->resultText()->toPlainText(), "12345678901250000002530495");
    EXPECT_FALSE(reader->resultImage()->isVisibleTo(reader->view()));

    // The form then takes it on to the PIN step with its own parameters.
    tap(form()->okButton());
    EXPECT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495#");

    // Back on the reader: the instructions again.
    stack()->popTo(reader, false);
    settle();
    // The start alone is compared, since a reader without a camera has a note after the
    // instructions.
    EXPECT_TRUE(reader->resultText()->toPlainText().startsWith(text(BillPaymentKeys::TITLE_HOW_SCAN)));
}

TEST_F(BarcodeReaderTest, PicturesWithoutABillBarcodeLeaveTheReaderOpenAndSaySo)
{
    QFile notAPicture(m_dir.filePath("bill.png"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    // Closed before the reader opens the path, so that the buffered bytes are in the file.
    notAPicture.close();
    // The first row carries the same digits as the Code 128 picture that is accepted, so the
    // symbology alone makes the difference. The second is one character short of a 13-digit bill
    // identifier. The third cannot be decoded, so there is no picture to show.
    const struct {
        const char* what;
        QString path;
        bool shown; // the picture is shown beside the note
    } cases[] = {
        // The bill's digits as Interleaved 2 of 5, which the reader never reads.
        {"I25", picture(Symbology::Interleaved2of5, "12345678901250000002530495"), true},
        {"12 characters", picture(Symbology::Code128, "123456789012"), true},
        {"not a picture", notAPicture.fileName(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* reader = openReader(false);
        m_picked = c.path;
        tap(reader->fileButton());
        EXPECT_EQ(top(), reader);
        EXPECT_TRUE(m_router->moves.empty());
        EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "stale");
        EXPECT_TRUE(reader->resultText()->toPlainText().endsWith(text(BillPaymentKeys::MSG_NO_BILL_BARCODE)));
        EXPECT_EQ(reader->resultImage()->isVisibleTo(reader->view()), c.shown);
    }

    // A dialog the user cancels changes nothing.
    auto* reader = openReader(false);
    // The loop left its last path here, and the chooser would pick it again.
    m_picked.clear();
    tap(reader->fileButton());
    EXPECT_EQ(top(), reader);
    EXPECT_FALSE(reader->resultText()->toPlainText().contains(text(BillPaymentKeys::MSG_NO_BILL_BARCODE)));
}

TEST_F(BarcodeReaderTest, TheCameraReadsUntilABillBarcodeComesAndThenStops)
{
    auto* reader = openReader(true);
    EXPECT_TRUE(reader->scanButton()->isEnabled());
    EXPECT_EQ(reader->scanlabel()->text(), text(BillPaymentKeys::TITLE_SCAN));
    EXPECT_EQ(reader->resultText()->toPlainText(), text(BillPaymentKeys::TITLE_HOW_SCAN));
    tap(reader->scanButton());
    ASSERT_TRUE(m_camera->isStarted());
    tap(reader->scanButton());
    EXPECT_EQ(m_camera->starts(), 1) << "one reading at a time";

    // These are shorter than 13 characters and so hold no bill identifier. The camera has to keep
    // running after them, or the user would need to tap scan again.
    for (const char* ignored : {"", "123456789012", "ABC"}) {
        EXPECT_TRUE(m_camera->read(QLatin1String(ignored)));
        settle();
        EXPECT_EQ(top(), reader) << ignored;
        EXPECT_TRUE(m_camera->isStarted()) << "a short read is ignored and the reader stays";
    }
    EXPECT_TRUE(m_camera->read("12345678901250000000000123"));
    settle();
    EXPECT_FALSE(m_camera->isStarted());
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->billCodeTextField()->text(), "1234567890125");
    EXPECT_EQ(form()->paymentTextField()->text(), "123");
    // The pointer is still good here because the reader stays on the stack beneath the form.
    EXPECT_FALSE(m_camera->read("12345678901250000002530495")) << "nothing after the first read";
    EXPECT_EQ(m_router->moves.size(), 1u);
}

TEST_F(BarcodeReaderTest, WithoutACameraTheReaderSaysSoAndOffersTheFile)
{
    auto* reader = openReader(false);
    EXPECT_FALSE(reader->hasCamera());
    EXPECT_FALSE(reader->scanButton()->isEnabled());
    EXPECT_TRUE(reader->fileButton()->isEnabled());
    EXPECT_EQ(reader->fileLabel()->text(), text(BillPaymentKeys::TITLE_SCAN_IMAGE_FILE));
    EXPECT_TRUE(reader->resultText()->toPlainText().endsWith(text(BillPaymentKeys::MSG_NO_CAMERA)));
    // Called directly because a tap does not get through a disabled button; the handler itself has
    // to refuse when there is no camera.
    reader->scanButtonTapped();
    EXPECT_EQ(m_camera->starts(), 0);
    EXPECT_EQ(top(), reader);

    // A camera that fails while reading: said, and the reader stays.
    reader = openReader(true);
    tap(reader->scanButton());
    m_camera->fail();
    EXPECT_FALSE(reader->isScanning());
    EXPECT_TRUE(reader->resultText()->toPlainText().endsWith(text(BillPaymentKeys::MSG_CAMERA_FAILED)));
    tap(reader->scanButton());
    // Both starts are on the same source, one before the failure and one after it.
    EXPECT_EQ(m_camera->starts(), 2) << "scanning again is possible";

    // Leaving the reader stops the camera (looked at before the reader, which owns it, is gone).
    stack()->popTo(m_root, false);
    EXPECT_FALSE(m_camera->isStarted());
    // Dropped before settle(), which may delete the reader and the source with it.
    m_camera = nullptr;
    settle();
}

TEST_F(BarcodeReaderTest, PersianReaderTextsAreRightAligned)
{
    setSettings("fa_IR");
    auto* reader = openReader(false);
    const QTextOption option = reader->resultText()->document()->defaultTextOption();
    // The alignment is a set of flags, so the right bit is tested and not the whole value.
    EXPECT_TRUE(option.alignment() & Qt::AlignRight);
    EXPECT_EQ(reader->scanlabel()->text(),
              ResourceManager::getUIResourceName(app().texts, QLatin1String(BillPaymentKeys::TITLE_SCAN), "fa_IR"));
}
