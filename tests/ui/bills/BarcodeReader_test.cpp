// The barcode reader: every source (an image file, a camera, none) takes the one path into the bill
// form. Barcode pictures are made by a real encoder at test time.
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include "platform/ui/TextField.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/ScriptedBarcodeSource.h"
#include "tests/ui/ServiceScreenTest.h"
#include "ui/bills/BillPaymentKeys.h"
#include "ui/bills/BillPaymentViewController.h"
#include "ui/bills/ReaderSampleViewController.h"

namespace
{

using BarcodeImages::Symbology;

// Drives the reader screen through taps and scripted camera reads, then checks the screen on top,
// the router's recorded moves, the request and the reader's text. A test calls openReader() first,
// which installs a fresh scripted source and a file chooser. openPicture() then sets the file that
// chooser will pick, taps the button and waits for the answer. The chooser and the tests share
// m_picked, and m_camera points to the source of the reader opened last, so a later openReader()
// replaces it. Tests that must act during a picture read tap the button themselves, because
// openPicture() returns only after the wait.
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
                // A marker value: tests in which nothing may move on check that the request still
                // says "stale", while a successful read must replace it with the two identifiers.
                r.setParameters("stale");
            },
            nullptr,
            [this, camera](ReaderSampleViewController* reader) {
                auto source = std::make_unique<ScriptedBarcodeSource>(camera);
                // Taken before the move on the next line, which leaves `source` empty. The reader
                // owns the source from then on, so this pointer is good only while that reader
                // lives. With `camera` false there is still a source, one that reports no camera,
                // so m_camera can be used in those tests too.
                m_camera = source.get();
                reader->setCameraSource(std::move(source));
                reader->setFileChooser(
                    [this](QWidget*, const QString& title, std::function<void(const QString&)> chosen) {
                        m_chooserTitle = title;
                        // An empty path plays the cancelled dialog: `chosen` is then not called at
                        // all, rather than called with an empty name.
                        if (!m_picked.isEmpty())
                            chosen(m_picked);
                    });
            });
    }
    // A PNG whose header says 30,000 x 30,000 pixels: far more than a decode may allocate.
    QString tooLargePicture()
    {
        // CRC-32 as PNG chunks use it, bit by bit from the lowest bit. Without matching sums a PNG
        // reader could refuse the file as damaged before its size is ever considered, and the case
        // would test the wrong note.
        const auto crc = [](const QByteArray& bytes) {
            quint32 c = 0xFFFFFFFFu;
            for (const char byte : bytes) {
                c ^= static_cast<quint8>(byte);
                // `0u - (c & 1u)` is all ones when the low bit is set and zero otherwise, so the
                // polynomial is mixed in only for a set bit, without a branch.
                for (int k = 0; k < 8; ++k)
                    c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            }
            return ~c;
        };
        // Lays out one PNG chunk: length, type, data, checksum. The length counts the data alone,
        // while the checksum covers type and data: IHDR with its 13 bytes of data gives a length
        // of 13 and a sum over 17 bytes. QDataStream writes big-endian by default, which is the
        // byte order PNG wants.
        const auto chunk = [&crc](const char* type, const QByteArray& data) {
            QByteArray out;
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << quint32(data.size());
            // Appended to the array directly, behind the stream's back. The stream's position
            // stays at 4, so a further write through it would overwrite the type.
            out += QByteArray(type, 4) + data;
            QByteArray sum;
            QDataStream(&sum, QIODevice::WriteOnly) << crc(QByteArray(type, 4) + data);
            return out + sum;
        };
        // Width, height, 8 bits per channel, colour type 2 (RGB), then the compression, filter and
        // interlace methods. At 3 bytes a pixel, 30,000 x 30,000 comes to 2.7 GB, though the file
        // itself stays tiny.
        QByteArray header;
        QDataStream(&header, QIODevice::WriteOnly)
            << quint32(30000) << quint32(30000) << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
        QFile file(m_dir.filePath("huge.png"));
        // EXPECT and not ASSERT, here and in picture(): a failing ASSERT returns without a value,
        // which does not compile in a function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(16, '\0')) +
                   chunk("IEND", QByteArray()));
        return file.fileName();
    }
    // Makes a barcode picture in the test's folder and returns its path. The counter gives each
    // one its own name ("0", "1", ...), so several pictures made for one table do not overwrite
    // each other.
    QString picture(Symbology symbology, const QString& data)
    {
        const QString path = BarcodeImages::makePng(m_dir.path(), QString::number(m_pictures++), symbology, data);
        EXPECT_FALSE(path.isEmpty()) << "zint is a build dependency";
        return path;
    }
    // The bill form the read opened, or null.
    BillPaymentViewController* form() const { return qobject_cast<BillPaymentViewController*>(top()); }
    // Opens the picture as the user picks it in the file dialog, and waits for the answer.
    void openPicture(ReaderSampleViewController* reader, const QString& path)
    {
        // Set before the tap, since the chooser looks at m_picked when the button opens it.
        m_picked = path;
        tap(reader->fileButton());
        waitForAnswer(reader);
    }
    static void waitForAnswer(ReaderSampleViewController* reader)
    {
        // The picture is read off the screen's thread, so the wait must keep the event loop
        // running for the answer to arrive. It gives up after 20 seconds. settle() then lets what
        // the answer set off finish before the test looks at the screens.
        EXPECT_TRUE(QTest::qWaitFor([reader]() { return !reader->isReadingPicture(); }, 20000));
        settle();
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The note the reader ends its text with: the key whose English text it is, or "".
    QString noteShown(ReaderSampleViewController* reader)
    {
        // Compared with the end of the text because the instructions can stand before the note.
        // MSG_READING_PICTURE is not among the keys, so a reader that is still busy gives "".
        const QString shown = reader->resultText()->toPlainText();
        for (const char* key : {BillPaymentKeys::MSG_NO_BILL_BARCODE, BillPaymentKeys::MSG_PICTURE_UNREADABLE,
                                BillPaymentKeys::MSG_PICTURE_TOO_LARGE, BillPaymentKeys::MSG_BARCODE_READER_FAILED,
                                BillPaymentKeys::MSG_NO_CAMERA, BillPaymentKeys::MSG_CAMERA_FAILED})
            if (shown.endsWith(text(key)))
                return QLatin1String(key);
        return QString();
    }

    QTemporaryDir m_dir;
    int m_pictures = 0;
    ScriptedBarcodeSource* m_camera = nullptr;
    QString m_picked;
    QString m_chooserTitle;
};

} // namespace

TEST_F(BarcodeReaderTest, ACode128PictureOpenedFromAFileFillsTheBillForm)
{
    auto* reader = openReader(false);
    EXPECT_EQ(reader->title(), text(BillPaymentKeys::TITLE_BILL_PAYMENT));
    // 26 digits: the first 13, 1234567890125, are the bill identifier. The other 13,
    // 0000002530495, are the payment identifier, which loses its leading zeros and becomes
    // 2530495. The request carries them joined as 1234567890125#2530495.
    openPicture(reader, picture(Symbology::Code128, "12345678901250000002530495"));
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
    EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495");
    EXPECT_EQ(topRequest().command(), 103);
    // The reader stays below the form and still shows the digits as they were read, unsplit and
    // with their zeros.
    EXPECT_EQ(reader->resultText()->toPlainText(), "12345678901250000002530495");
    EXPECT_FALSE(reader->resultImage()->isVisibleTo(reader->view()));

    // The form then takes it on to the PIN step with its own parameters.
    tap(form()->okButton());
    EXPECT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495#");

    // Back on the reader: the instructions again.
    stack()->popTo(reader, false);
    settle();
    // Only the start is compared: this reader has no camera, so its text ends with the note about
    // that.
    EXPECT_TRUE(reader->resultText()->toPlainText().startsWith(text(BillPaymentKeys::TITLE_HOW_SCAN)));
}

TEST_F(BarcodeReaderTest, PicturesWithoutABillBarcodeLeaveTheReaderOpenAndSaySo)
{
    QFile notAPicture(m_dir.filePath("bill.png"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    // A picture in a format no image plugin of this build reads (TIFF, as Debian's Qt leaves it).
    QFile tiff(m_dir.filePath("bill.tif"));
    ASSERT_TRUE(tiff.open(QIODevice::WriteOnly));
    // The length is given because the literal holds zero bytes; taken as a C string it would end
    // after "II*".
    tiff.write(QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(64, '\0'));
    tiff.close();
    // A picture that decodes is shown even when it holds no bill barcode, so the user can see what
    // was looked at; a file that gives no picture shows only its note. The "letters" and "-" rows
    // are 26 characters long like a real bill, so a check of the length alone would let them
    // through.
    const struct {
        const char* what;
        QString path;
        bool shown; // the picture is shown beside the note
        const char* note;
    } cases[] = {
        // The bill's digits as Interleaved 2 of 5, which the reader never reads.
        {"I25", picture(Symbology::Interleaved2of5, "12345678901250000002530495"), true,
         BillPaymentKeys::MSG_NO_BILL_BARCODE},
        {"12 characters", picture(Symbology::Code128, "123456789012"), true, BillPaymentKeys::MSG_NO_BILL_BARCODE},
        {"letters", picture(Symbology::Code128, "1234567890125ABCDEFGHIJKLM"), true,
         BillPaymentKeys::MSG_NO_BILL_BARCODE},
        // A "#" would have moved the split between the bill and the payment identifiers.
        {"#", picture(Symbology::QrCode, "1234567890125#2530495"), true, BillPaymentKeys::MSG_NO_BILL_BARCODE},
        {"-", picture(Symbology::Code128, "1234567890125-000002530495"), true, BillPaymentKeys::MSG_NO_BILL_BARCODE},
        {"not a picture", notAPicture.fileName(), false, BillPaymentKeys::MSG_PICTURE_UNREADABLE},
        {"missing", m_dir.filePath("gone.png"), false, BillPaymentKeys::MSG_PICTURE_UNREADABLE},
        {"TIFF", QImageReader::supportedImageFormats().contains("tiff") ? notAPicture.fileName() : tiff.fileName(),
         false, BillPaymentKeys::MSG_PICTURE_UNREADABLE},
        {"too large", tooLargePicture(), false, BillPaymentKeys::MSG_PICTURE_TOO_LARGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* reader = openReader(false);
        openPicture(reader, c.path);
        EXPECT_EQ(top(), reader);
        // The moves add up over the rounds, so a single wrong move makes each later round fail as
        // well; the first trace that fails names the culprit.
        EXPECT_TRUE(m_router->moves.empty());
        EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "stale");
        EXPECT_EQ(noteShown(reader), QLatin1String(c.note));
        EXPECT_EQ(reader->resultImage()->isVisibleTo(reader->view()), c.shown);
        EXPECT_FALSE(reader->busyView()->isVisibleTo(reader->view()));
    }

    // A dialog the user cancels changes nothing.
    auto* reader = openReader(false);
    // The last round left the path of the too large picture here, and the tap would pick it again.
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

    // The texts come near a bill in different ways: too short, 26 characters with letters or a
    // hyphen among them, already split by "#", and two full halves with a space between, 27
    // characters in all. None may be repaired into a bill.
    for (const char* ignored : {"", "123456789012", "ABC", "1234567890125ABCDEFGHIJKLM", "1234567890125#2530495",
                                "1234567890125-000002530495", "1234567890125 0000002530495"}) {
        // read() returning true shows the source was still delivering, so the text did reach the
        // reader and was turned down there. After the accepted read the same call returns false.
        EXPECT_TRUE(m_camera->read(QLatin1String(ignored)));
        settle();
        EXPECT_EQ(top(), reader) << ignored;
        EXPECT_TRUE(m_camera->isStarted()) << "a short read is ignored and the reader stays";
    }
    // Splits into 1234567890125 and 0000000000123, so the payment field shows just 123.
    EXPECT_TRUE(m_camera->read("12345678901250000000000123"));
    settle();
    EXPECT_FALSE(m_camera->isStarted());
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->billCodeTextField()->text(), "1234567890125");
    EXPECT_EQ(form()->paymentTextField()->text(), "123");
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
    // Called directly because the button is disabled and a tap would not get through; the handler
    // itself must also refuse to start a source without a camera.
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
    // Both starts are counted on the same source: the failure did not make the reader replace it.
    EXPECT_EQ(m_camera->starts(), 2) << "scanning again is possible";

    // Leaving the reader stops the camera (looked at before the reader, which owns it, is gone).
    stack()->popTo(m_root, false);
    EXPECT_FALSE(m_camera->isStarted());
    // Cleared before settle(), which lets the popped reader go and its source with it; the pointer
    // would dangle otherwise.
    m_camera = nullptr;
    settle();
}

TEST_F(BarcodeReaderTest, PersianReaderTextsAreRightAligned)
{
    // Comes before openReader() so that the language is in place when the screen is built.
    setSettings("fa_IR");
    auto* reader = openReader(false);
    const QTextOption option = reader->resultText()->document()->defaultTextOption();
    // Tested as a flag, since an alignment can carry a vertical part beside the horizontal one.
    EXPECT_TRUE(option.alignment() & Qt::AlignRight);
    EXPECT_EQ(reader->scanlabel()->text(),
              ResourceManager::getUIResourceName(app().texts, QLatin1String(BillPaymentKeys::TITLE_SCAN), "fa_IR"));
}

TEST_F(BarcodeReaderTest, PersianAndArabicIndicDigitsReadAsTheBillsDigits)
{
    // All three must come out as plain 0-9 digits, in the request as well as in the fields. The
    // mixed row puts a Persian 5 at the end of the bill identifier and an Arabic-Indic 4 inside
    // the payment identifier, so digits have to be converted one by one, not by a script chosen
    // for the whole text.
    const struct {
        const char* what;
        QString read;
    } cases[] = {
        {"Persian", QString::fromUtf8("۱۲۳۴۵۶۷۸۹۰۱۲۵۰۰۰۰۰۰۰۲۵۳۰۴۹۵")},
        {"Arabic-Indic", QString::fromUtf8("١٢٣٤٥٦٧٨٩٠١٢٥٠٠٠٠٠٠٠٢٥٣٠٤٩٥")},
        {"mixed", QString::fromUtf8("123456789012۵0000002530٤95")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* reader = openReader(true);
        tap(reader->scanButton());
        ASSERT_TRUE(m_camera->read(c.read));
        settle();
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495");
        EXPECT_EQ(form()->billCodeTextField()->text(), "1234567890125");
        EXPECT_EQ(form()->paymentTextField()->text(), "2530495");
    }
    // The same from a picture: a QR code holds the Persian digits as they are.
    auto* reader = openReader(false);
    // A QR code is used because Code 128 has no Persian digits to encode.
    openPicture(reader, picture(Symbology::QrCode, cases[0].read));
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495");
}

TEST_F(BarcodeReaderTest, APictureIsReadWhileTheReaderShowsItWorksAndStaysInUse)
{
    // Both pictures are made up front; their bytes are fed into the arriving file later, at the
    // moment the test chooses.
    const QString bill = picture(Symbology::Code128, "12345678901250000002530495");
    const QString noBill = picture(Symbology::Code128, "123456789012");
    for (const bool withBill : {true, false}) {
        SCOPED_TRACE(withBill ? "a bill barcode" : "none");
        BarcodeImages::ArrivingPicture arriving(m_dir.path(), withBill ? "arriving-bill.png" : "arriving-none.png");
        ASSERT_FALSE(arriving.path().isEmpty());
        auto* reader = openReader(true);
        m_picked = arriving.path();
        // Not openPicture(): that waits for an answer, which cannot come before arrive() below, so
        // it would run into its time limit.
        tap(reader->fileButton());
        ASSERT_TRUE(arriving.waitForReader());

        // The file is still arriving: the screen's thread is free, and says it works.
        EXPECT_TRUE(reader->isReadingPicture());
        EXPECT_TRUE(reader->busyView()->isVisibleTo(reader->view()));
        EXPECT_EQ(reader->busyLabel()->text(), text(BillPaymentKeys::MSG_READING_PICTURE));
        EXPECT_TRUE(reader->busyView()->geometry().intersects(reader->resultImage()->geometry()))
            << "over the picture's place";
        EXPECT_EQ(noteShown(reader), "") << "no note of an earlier read";
        // The other controls keep working meanwhile.
        tap(reader->scanButton());
        EXPECT_TRUE(m_camera->isStarted());
        // Too short for a bill, so it is ignored, and it must not end the picture read that is
        // going on beside it.
        EXPECT_TRUE(m_camera->read("123"));
        settle();
        EXPECT_TRUE(reader->isReadingPicture());

        ASSERT_TRUE(arriving.arrive(bytesOf(withBill ? bill : noBill)));
        waitForAnswer(reader);
        EXPECT_FALSE(reader->busyView()->isVisibleTo(reader->view()));
        // The picture and the camera run side by side, and only an accepted bill ends both. A
        // picture without one reports its note and leaves the scan alone.
        if (withBill) {
            ASSERT_NE(form(), nullptr);
            EXPECT_EQ(topRequest().parameters(), "1234567890125#2530495");
            EXPECT_FALSE(m_camera->isStarted()) << "the read ends the scan";
        } else {
            EXPECT_EQ(top(), reader);
            EXPECT_EQ(noteShown(reader), BillPaymentKeys::MSG_NO_BILL_BARCODE);
            EXPECT_TRUE(reader->resultImage()->isVisibleTo(reader->view()));
            EXPECT_TRUE(m_camera->isStarted()) << "the camera keeps reading";
        }
    }
}

TEST_F(BarcodeReaderTest, LeavingTheReaderDuringAReadAbandonsIt)
{
    const QByteArray bill = bytesOf(picture(Symbology::Code128, "12345678901250000002530495"));
    // Left by Back (the reader then goes), and left for another screen over it (the reader stays).
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "back" : "covered");
        BarcodeImages::ArrivingPicture arriving(m_dir.path(), gone ? "leave-back.png" : "leave-covered.png");
        auto* reader = openReader(false);
        // Becomes null when the reader is destroyed, which tells the two ways of leaving apart:
        // null after going back, still set when merely covered.
        QPointer<ReaderSampleViewController> alive(reader);
        m_picked = arriving.path();
        tap(reader->fileButton());
        ASSERT_TRUE(arriving.waitForReader());
        ASSERT_TRUE(reader->isReadingPicture());
        if (gone) {
            stack()->popTo(m_root, false);
        } else {
            stack()->push(new HalvoraViewController(app()), false);
        }
        settle();
        EXPECT_EQ(alive.isNull(), gone);
        // The bytes come only after the reader was left, and they hold a valid bill: a result that
        // was not abandoned would open the form and show up as a move.
        ASSERT_TRUE(arriving.arrive(bill));
        // Every worker done and whatever it might have posted run: nothing reached a screen.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
        // Twice, so that events posted while the first round of events runs are handled too.
        settle();
        settle();
        EXPECT_TRUE(m_router->moves.empty());
        EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "stale");
        // Only the covered reader may be asked; after going back `reader` points to a destroyed
        // object.
        if (!gone) {
            EXPECT_FALSE(reader->isReadingPicture());
            EXPECT_FALSE(reader->busyView()->isVisibleTo(reader->view()));
        }
    }
}

TEST_F(BarcodeReaderTest, APhotoIsDecodedOnce)
{
    const struct {
        const char* what;
        QString path;
        int decodes;
        bool read;
    } cases[] = {
        {"small, no barcode", picture(Symbology::Code128, "123456789012"), 1, false},
        {"small, a bill", picture(Symbology::Code128, "12345678901250000002530495"), 1, true},
        // A 12 MP photo: found at the reduced size, or looked at once more at full size.
        {"12 MP, a bill",
         BarcodeImages::makePhoto(m_dir.path(), "photo-bill", QSize(4000, 3000), "12345678901250000002530495"), 1,
         true},
        {"12 MP, none", BarcodeImages::makePhoto(m_dir.path(), "photo-none", QSize(4000, 3000), QString()), 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.path.isEmpty());
        auto* reader = openReader(false);
        // The counter is shared by all readers and keeps growing, so only the difference belongs
        // to this picture. The first two rounds add one each, so the third starts two higher than
        // the first did.
        const int before = ImageFileBarcodeSource::picturesDecoded();
        openPicture(reader, c.path);
        EXPECT_EQ(ImageFileBarcodeSource::picturesDecoded() - before, c.decodes);
        // form() is null while the reader itself is on top, so this says whether the read moved
        // on.
        EXPECT_EQ(form() != nullptr, c.read);
        if (!c.read) {
            // The picture shown with the note is the one looked at, and it fits the screen.
            EXPECT_EQ(noteShown(reader), BillPaymentKeys::MSG_NO_BILL_BARCODE);
            const QRect shown = reader->resultImage()->geometry();
            EXPECT_TRUE(reader->view()->rect().contains(shown))
                << shown.bottom() << " below " << reader->view()->rect().bottom();
            // An empty pixmap would pass the two size checks below without showing anything.
            ASSERT_FALSE(reader->resultImage()->pixmap().isNull());
            EXPECT_LE(reader->resultImage()->pixmap().width(), shown.width());
            EXPECT_LE(reader->resultImage()->pixmap().height(), shown.height());
        }
    }
}

TEST_F(BarcodeReaderTest, TheFileDialogOffersOnlyTheFormatsThisBuildReads)
{
    const QString filter = ReaderSampleViewController::imageFileFilter();
    // The filter has to follow the image plugins found at run time: a format they can read but the
    // dialog leaves out could not be picked.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        EXPECT_TRUE(filter.contains("*." + QString::fromLatin1(format))) << format.constData();
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
    if (!QImageReader::supportedImageFormats().contains("tiff")) {
        // The pattern is also the beginning of "*.tiff", so this one check rules out both
        // spellings.
        EXPECT_FALSE(filter.contains("*.tif")) << filter.toStdString();
    }
}

TEST_F(BarcodeReaderTest, OnlyTheNoBarcodeNoteAsksForASharperPicture)
{
    for (const char* language : {"en_US", "fa_IR"}) {
        SCOPED_TRACE(language);
        const auto note = [this, language](const char* key) {
            return ResourceManager::getUIResourceName(app().texts, QLatin1String(key), language);
        };
        const QStringList notes{
            note(BillPaymentKeys::MSG_NO_BILL_BARCODE), note(BillPaymentKeys::MSG_PICTURE_UNREADABLE),
            note(BillPaymentKeys::MSG_PICTURE_TOO_LARGE), note(BillPaymentKeys::MSG_READING_PICTURE)};
        // A set drops duplicates: four notes with two alike would leave three, and the sizes would
        // differ. The second check catches a key shown in place of its words.
        EXPECT_EQ(QSet<QString>(notes.begin(), notes.end()).size(), notes.size()) << "each outcome its own words";
        for (const QString& n : notes)
            EXPECT_FALSE(n.isEmpty() || n.startsWith("MSG_"));
    }
    // An English word, so it is looked for only in the texts of text(), outside the loop over the
    // languages. A sharper picture helps when a picture was looked at and no bill was found, not
    // when the file could not be opened or was too large.
    const QString sharper = QStringLiteral("sharper");
    EXPECT_TRUE(text(BillPaymentKeys::MSG_NO_BILL_BARCODE).contains(sharper));
    EXPECT_FALSE(text(BillPaymentKeys::MSG_PICTURE_UNREADABLE).contains(sharper));
    EXPECT_FALSE(text(BillPaymentKeys::MSG_PICTURE_TOO_LARGE).contains(sharper));
}
