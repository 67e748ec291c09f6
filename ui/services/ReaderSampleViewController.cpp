/*
 * Reads a bill's barcode from the camera or from a chosen picture and opens the bill form with the
 * result. Both sources end in barcodeRead(), which stops the camera, fills the shared request and
 * navigates; a read it refuses leaves the screen as it is. m_scanning guards against a second
 * start and is cleared when the camera fails, the screen goes away or a read is accepted.
 */
#include "ui/services/ReaderSampleViewController.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>

#include "edition/HlvInfo.h"
#include "platform/ui/barcode/CameraBarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/flow/NavigateParamKey.h"
#include "ui/flow/ScreenLook.h"
#include "ui/services/BillBarcode.h"
#include "ui/services/BillPaymentKeys.h"

namespace
{

// The desktop's own file dialog, without blocking the main loop.
void chooseImageFile(QWidget* parent, const QString& title, std::function<void(const QString&)> chosen)
{
    // No caller keeps the dialog: it deletes itself on closing. The parent's top-level window is
    // used so that the dialog belongs to the whole window, not to the inner view.
    auto* dialog = new QFileDialog(parent ? parent->window() : nullptr, title, QDir::homePath(),
                                   QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // fileSelected is not emitted on cancel, so the callback then never runs.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& path) {
        if (!path.isEmpty() && chosen)
            chosen(path);
    });
    // open() returns at once, so the choice arrives later through the signal, possibly after the
    // caller has gone.
    dialog->open();
}

} // namespace

ReaderSampleViewController::ReaderSampleViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent), m_camera(std::make_unique<CameraBarcodeSource>()),
      m_fileChooser(chooseImageFile)
{
}

ReaderSampleViewController::~ReaderSampleViewController()
{
    // The camera is stopped while the members its callbacks touch still exist.
    stopScanning();
}

void ReaderSampleViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    ScreenLook::captionOverButton(ui.scanlabel);
    ScreenLook::captionOverButton(ui.fileLabel);
    ScreenLook::setClearBackground(ui.resultText);
    ui.resultText->setReadOnly(true);
    ui.resultImage->setVisible(false);
    connect(ui.scanButton, &QPushButton::clicked, this, [this]() { scanButtonTapped(); });
    connect(ui.fileButton, &QPushButton::clicked, this, [this]() { openFileTapped(); });
    setUp();
}

void ReaderSampleViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    // Runs again at each appearance, so the texts follow the current language, the camera is
    // looked for anew and an old note gives way to the scanning hint.
    setUp();
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ReaderSampleViewController::viewWillDisappear(bool animated)
{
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
    if (!camera)
        showNote(BillPaymentKeys::MSG_NO_CAMERA);
}

void ReaderSampleViewController::showNote(const char* key)
{
    // The text is rebuilt from the hint and one note, so a new note replaces the previous one
    // instead of piling up.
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
    // The camera calls back later, perhaps after this screen is destroyed; the guarded pointer
    // then reads null and the call is dropped.
    const QPointer<ReaderSampleViewController> self(this);
    m_scanning = m_camera->start(
        [self](const QString& data) {
            if (self)
                self->barcodeRead(data);
        },
        [self]() {
            if (!self)
                return;
            // Cleared so that the next tap can start the camera again.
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
    // The dialog does not block, so the screen may be gone by the time a file is chosen.
    const QPointer<ReaderSampleViewController> self(this);
    m_fileChooser(view(), uiText(QLatin1String(BillPaymentKeys::TITLE_SCAN_IMAGE_FILE)), [self](const QString& path) {
        if (self)
            self->openImageFile(path);
    });
}

void ReaderSampleViewController::openImageFile(const QString& path)
{
    bool taken = false;
    ImageFileBarcodeSource source(path);
    // The callback writes to the local variable taken, so this depends on the file source
    // delivering its reads before start() returns. No failure callback is passed; a false return
    // reports the failure.
    if (!source.start([this, &taken](const QString& data) { taken = barcodeRead(data); }, {})) {
        // Not looked at is not "no barcode in it": the user is told the reader did not start.
        ui.resultImage->setVisible(false);
        showNote(BillPaymentKeys::MSG_BARCODE_READER_FAILED);
        return;
    }
    if (taken)
        return;
    // The picture stays in sight with the note, so the user sees what was looked at.
    QImageReader reader(path);
    // The limit is in megabytes and, being a static setting of QImageReader, holds for the whole
    // process. A 10000 by 10000 picture at 4 bytes a pixel needs about 381 and is refused, which
    // gives a null image.
    reader.setAllocationLimit(256);
    const QImage picture = reader.read();
    // Scaled to fit the label with its proportions kept: a 1200 by 400 picture in a 300 by 200
    // label becomes 300 by 100. An unreadable picture leaves the label hidden, but the note still
    // appears.
    ui.resultImage->setPixmap(picture.isNull() ? QPixmap()
                                               : QPixmap::fromImage(picture.scaled(ui.resultImage->size(),
                                                                                   Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation)));
    ui.resultImage->setVisible(!picture.isNull());
    showNote(BillPaymentKeys::MSG_NO_BILL_BARCODE);
}

bool ReaderSampleViewController::barcodeRead(const QString& data)
{
    const std::optional<BillBarcode> barcode = BillBarcode::fromData(data);
    if (!barcode || !navigateDelegate())
        return false;
    // Stopped before navigating, so that further frames do not open the form again. The camera's
    // own callback leads here, so a source must accept stop() from inside it.
    stopScanning();
    ui.resultText->setPlainText(data);
    ui.resultImage->setVisible(false);
    // Written before navigation because the bill form takes the identifiers from the request.
    navigateDelegate()->getCommandRequestInfo().setParameters(barcode->parameters());
    navigateDelegate()->navigateToViewController(QStringLiteral("BillPaymentViewController"), false, true,
                                                 {{QLatin1String(NavigateParamKey::UseBarcode), QStringLiteral("Yes")}});
    return true;
}

void ReaderSampleViewController::stopScanning()
{
    // The camera may be null, since setCameraSource() accepts any pointer. stop() is also called
    // when no scan is running, so a source must tolerate that.
    if (m_camera)
        m_camera->stop();
    m_scanning = false;
}
