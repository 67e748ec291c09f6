/*
 * Gets a barcode text from a camera or an image file and turns it into the parameters of a bill
 * payment. The camera reports through callbacks guarded by a QPointer, while the picture source is
 * owned by m_picture and is dropped to abandon its read. Both end in barcodeRead(), which stops
 * the sources, fills the router's request and then opens the bill form. m_scanning tells whether
 * the camera was started, and stopScanning() brings both sources back to rest.
 */
#include "ui/bills/ReaderSampleViewController.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>

#include "edition/HlvInfo.h"
#include "platform/ui/barcode/CameraBarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/bills/BillBarcode.h"
#include "ui/bills/BillPaymentKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"

namespace
{

// The desktop's own file dialog, without blocking the main loop.
void chooseImageFile(QWidget* parent, const QString& title, std::function<void(const QString&)> chosen)
{
    // open() returns at once, so the dialog has to live on the heap and delete itself when closed.
    // It is attached to the parent's whole window, or to none when there is no parent.
    auto* dialog = new QFileDialog(parent ? parent->window() : nullptr, title, QDir::homePath(),
                                   ReaderSampleViewController::imageFileFilter());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The dialog is also the context of the connection, so the callback goes away together with
    // it.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& path) {
        if (!path.isEmpty() && chosen)
            chosen(path);
    });
    dialog->open();
}

} // namespace

QString ReaderSampleViewController::imageFileFilter()
{
    // Only what the image plugins of this machine read: a file the dialog offers can be opened.
    QStringList patterns;
    // Lower-casing comes before removeDuplicates(), so formats that differ only in case end up as
    // one pattern.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    patterns.sort();
    // Patterns *.png and *.jpg come out sorted as "Images (*.jpg *.png)".
    return QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

ReaderSampleViewController::ReaderSampleViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent), m_camera(std::make_unique<CameraBarcodeSource>()),
      m_fileChooser(chooseImageFile)
{
}

// stopScanning() is not used here because it also touches the busy view, a widget. The picture
// source goes first, as its callback holds a plain this.
ReaderSampleViewController::~ReaderSampleViewController()
{
    // The view may be gone already: only the sources are stopped.
    m_picture.reset();
    if (m_camera)
        m_camera->stop();
}

void ReaderSampleViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    ScreenLook::captionOverButton(ui.scanlabel);
    ScreenLook::captionOverButton(ui.fileLabel);
    ScreenLook::setClearBackground(ui.resultText);
    ui.resultText->setReadOnly(true);
    ui.resultImage->setVisible(false);
    ui.busyView->setVisible(false);
    connect(ui.scanButton, &QPushButton::clicked, this, [this]() { scanButtonTapped(); });
    connect(ui.fileButton, &QPushButton::clicked, this, [this]() { openFileTapped(); });
    setUp();
}

void ReaderSampleViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    // Runs again on each appearance, so a change of language or of the camera's availability
    // shows, and a note left from the last visit is replaced by the instructions.
    setUp();
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ReaderSampleViewController::viewWillDisappear(bool animated)
{
    // Both sources stop before the base class takes the view away, so no read opens the bill form
    // from a screen the user has left.
    stopScanning();
    HalvoraViewController::viewWillDisappear(animated);
}

void ReaderSampleViewController::setUp()
{
    setTitle(uiText(QLatin1String(BillPaymentKeys::TITLE_BILL_PAYMENT)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    ui.scanlabel->setText(uiText(QLatin1String(BillPaymentKeys::TITLE_SCAN)));
    ui.fileLabel->setText(uiText(QLatin1String(BillPaymentKeys::TITLE_SCAN_IMAGE_FILE)));
    ScreenLook::alignForLanguage(ui.resultText, isPersian());
    const bool camera = hasCamera();
    // Without a camera the scan button has nothing to start: the reader says so and offers the file.
    ui.scanButton->setEnabled(camera);
    ui.scanlabel->setEnabled(camera);
    ui.resultText->setPlainText(uiText(QLatin1String(BillPaymentKeys::TITLE_HOW_SCAN)));
    ui.busyLabel->setText(uiText(QLatin1String(BillPaymentKeys::MSG_READING_PICTURE)));
    // Has to follow the plain instructions set above, since showNote() writes the same text box
    // and would otherwise be overwritten.
    if (!camera)
        showNote(BillPaymentKeys::MSG_NO_CAMERA);
}

void ReaderSampleViewController::placePictureArea()
{
    const QRect text = ui.resultText->geometry();
    const int top = text.bottom() + 7;
    // Never below the view's bottom, however short the window leaves it.
    const int height = std::max(view()->height() - 8 - top, 40);
    const QRect area(text.left(), top, text.width(), height);
    ui.resultImage->setGeometry(area);
    ui.busyView->setGeometry(area);
    // These positions count from the busy view's own corner, so area.left() and top are not added.
    // In an area 200 high the middle is 100: the bar spans 78 to 88 and the label starts at 94. At
    // a height of 40 the lower bounds keep them apart, with the bar at 0 and the label at 14.
    const int indicatorWidth = area.width() / 2;
    const int middle = area.height() / 2;
    ui.activityIndicatorView->setGeometry((area.width() - indicatorWidth) / 2, std::max(middle - 22, 0), indicatorWidth,
                                          10);
    ui.busyLabel->setGeometry(0, std::max(middle - 6, 12), area.width(), std::min(40, area.height()));
}

// The note stands below the instructions and replaces an earlier note, so notes don't pile up.
void ReaderSampleViewController::showNote(const char* key)
{
    ui.resultText->setPlainText(uiText(QLatin1String(BillPaymentKeys::TITLE_HOW_SCAN)) + QStringLiteral("\n\n") +
                                uiText(QLatin1String(key)));
    ScreenLook::alignForLanguage(ui.resultText, isPersian());
}

void ReaderSampleViewController::scanButtonTapped()
{
    if (m_scanning)
        return;
    if (!hasCamera()) {
        showNote(BillPaymentKeys::MSG_NO_CAMERA);
        return;
    }
    // The callbacks may come after the screen is destroyed; the QPointer is null then and the
    // report is dropped.
    const QPointer<ReaderSampleViewController> self(this);
    m_scanning = m_camera->start(
        [self](const QString& data) {
            // The result is not looked at: a code that is no bill barcode leaves the camera
            // running and shows no note.
            if (self)
                self->barcodeRead(data);
        },
        [self]() {
            if (!self)
                return;
            // Cleared so that the next tap on the scan button gets past the check at the top and
            // can start the camera again.
            self->m_scanning = false;
            self->showNote(BillPaymentKeys::MSG_CAMERA_FAILED);
        });
    if (!m_scanning)
        showNote(BillPaymentKeys::MSG_CAMERA_FAILED);
}

void ReaderSampleViewController::openFileTapped()
{
    if (!m_fileChooser)
        return;
    const QPointer<ReaderSampleViewController> self(this);
    // The chooser answers later or not at all, so nothing on the screen changes until a path
    // arrives.
    m_fileChooser(view(), uiText(QLatin1String(BillPaymentKeys::TITLE_SCAN_IMAGE_FILE)), [self](const QString& path) {
        if (self)
            self->openImageFile(path);
    });
}

void ReaderSampleViewController::openImageFile(const QString& path)
{
    // The earlier read is dropped first, so its answer cannot arrive in the middle of the new one.
    stopPictureRead();
    // Must come before the source is made, because the size of resultImage is handed to it as the
    // size for the preview.
    placePictureArea();
    ui.resultImage->setVisible(false);
    ui.resultImage->setPixmap(QPixmap());
    ui.resultText->setPlainText(uiText(QLatin1String(BillPaymentKeys::TITLE_HOW_SCAN)));
    ScreenLook::alignForLanguage(ui.resultText, isPersian());
    // The picture shown with a note comes from the worker, already fitted to its place.
    m_picture = std::make_unique<ImageFileBarcodeSource>(path, ui.resultImage->size());
    // The source goes with the screen and stops then, so the answer never reaches a screen that is gone.
    if (!m_picture->read([this](const ImageFileBarcodeSource::Result& result) { pictureRead(result); }, {})) {
        // Not looked at is not "no barcode in it": the user is told the reader did not start.
        m_picture.reset();
        showNote(BillPaymentKeys::MSG_BARCODE_READER_FAILED);
        return;
    }
    ui.busyView->setVisible(true);
    ui.busyView->raise();
}

void ReaderSampleViewController::pictureRead(const ImageFileBarcodeSource::Result& result)
{
    ui.busyView->setVisible(false);
    using Outcome = ImageFileBarcodeSource::Outcome;
    // Finding a code is not enough. When barcodeRead() refuses it, the flow goes on to the picture
    // and a note.
    if (result.outcome == Outcome::Read && barcodeRead(result.data))
        return;
    // The picture stays in sight with the note, so the user sees what was looked at.
    ui.resultImage->setPixmap(result.preview.isNull() ? QPixmap() : QPixmap::fromImage(result.preview));
    // A null preview leaves the label empty and hidden, and only the note is seen.
    ui.resultImage->setVisible(!result.preview.isNull());
    switch (result.outcome) {
    case Outcome::Unreadable:
        showNote(BillPaymentKeys::MSG_PICTURE_UNREADABLE);
        break;
    case Outcome::TooLarge:
        showNote(BillPaymentKeys::MSG_PICTURE_TOO_LARGE);
        break;
    // Reached for Read only when barcodeRead() returned false, so a foreign barcode gets the same
    // note as a picture without one.
    case Outcome::Read:
    case Outcome::NoBarcode:
        showNote(BillPaymentKeys::MSG_NO_BILL_BARCODE);
        break;
    }
}

void ReaderSampleViewController::stopPictureRead()
{
    m_picture.reset();
    // The ui struct starts out zeroed, so this pointer is null until the layout is set up.
    if (ui.busyView)
        ui.busyView->setVisible(false);
}

bool ReaderSampleViewController::barcodeRead(const QString& data)
{
    const std::optional<BillBarcode> barcode = BillBarcode::fromRead(data);
    // Checked before anything is changed: on false the sources keep running, and the request and
    // the text stay as they were.
    if (!barcode || !navigateDelegate())
        return false;
    stopScanning();
    ui.resultText->setPlainText(data);
    ui.resultImage->setVisible(false);
    // The parameters have to be in the request before navigating, since the form opened next shows
    // them; the UseBarcode entry goes along as a navigation parameter.
    navigateDelegate()->getCommandRequestInfo().setParameters(barcode->parameters());
    navigateDelegate()->navigateToViewController(
        QStringLiteral("BillPaymentViewController"), false, true,
        {{QLatin1String(NavigateParamKey::UseBarcode), QStringLiteral("Yes")}});
    return true;
}

void ReaderSampleViewController::stopScanning()
{
    if (m_camera)
        m_camera->stop();
    // Cleared even when there is no camera, so the flag cannot block a later scan.
    m_scanning = false;
    stopPictureRead();
}
