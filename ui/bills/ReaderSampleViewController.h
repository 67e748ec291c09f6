#pragma once

#include <functional>
#include <memory>

#include "platform/ui/barcode/BarcodeSource.h"
#include "platform/ui/barcode/ImageFileBarcodeSource.h"
#include "ui/common/HalvoraViewController.h"
#include "ui_ReaderSampleViewController.h"

// The bill's barcode reader: a camera where one exists, or a picture of the bill opened from a file.
// Every read, whatever its source, takes the one path of barcodeRead(): a read that is no bill barcode
// (fewer than 13 characters, or not all digits) is ignored and the reader stays; any other fills the
// request with the bill and payment identifiers (BillBarcode) and opens the bill form, which shows
// them. A picture is read on a worker thread while the reader shows that it works and every control
// stays in use; leaving the reader abandons the read.
class ReaderSampleViewController : public HalvoraViewController
{
    Q_OBJECT
public:
    // Asks the user for an image file over the parent and calls back with its path (never when he
    // cancels).
    using FileChooser =
        std::function<void(QWidget* parent, const QString& title, std::function<void(const QString& path)> chosen)>;

    explicit ReaderSampleViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~ReaderSampleViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The camera to read from (by default the machine's first video device).
    void setCameraSource(std::unique_ptr<BarcodeSource> camera) { m_camera = std::move(camera); }
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    void scanButtonTapped();
    void openFileTapped();
    // Starts reading the image file (a read under way is abandoned); the answer comes later.
    void openImageFile(const QString& path);
    bool isReadingPicture() const { return m_picture && m_picture->isReading(); }
    // The one path of every read; true when the read was a bill barcode and the form opens.
    bool barcodeRead(const QString& data);

    bool isScanning() const { return m_scanning; }
    bool hasCamera() const { return m_camera && m_camera->isAvailable(); }

    QPushButton* scanButton() const { return ui.scanButton; }
    QPushButton* fileButton() const { return ui.fileButton; }
    QLabel* scanlabel() const { return ui.scanlabel; }
    QLabel* fileLabel() const { return ui.fileLabel; }
    QTextEdit* resultText() const { return ui.resultText; }
    QLabel* resultImage() const { return ui.resultImage; }
    // The sign over the picture's place while a picture is read.
    QWidget* busyView() const { return ui.busyView; }
    QLabel* busyLabel() const { return ui.busyLabel; }

    // The file dialog's name filter: the image formats this build reads.
    static QString imageFileFilter();

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    void setUp();
    void showNote(const char* key);
    void stopScanning();
    void pictureRead(const ImageFileBarcodeSource::Result& result);
    void stopPictureRead();
    // The picture and the busy sign take the room between the text and the bottom of the view.
    void placePictureArea();

    Ui::ReaderSampleViewController ui{};
    std::unique_ptr<BarcodeSource> m_camera;
    FileChooser m_fileChooser;
    bool m_scanning = false;
    std::unique_ptr<ImageFileBarcodeSource> m_picture;
};
