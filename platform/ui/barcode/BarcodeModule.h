#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// What the barcode module (libhalvora_barcode.so, on zbar) gives the platform: decoding a grey frame
// and reading a camera, behind interfaces that name no zbar type, so the client does not link zbar
// and its libraries (V4L, JPEG) are loaded only with the module, on the first scan.
namespace BarcodeModule
{

// A camera opened for reading; closed when it goes. Used from one thread at a time.
class Camera
{
public:
    virtual ~Camera() = default;
    // Waits for the next frame: the data of its first symbol, "" for a frame without one, nothing
    // once the camera gives no more frames.
    virtual std::optional<QString> nextRead() = 0;
};

class Module
{
public:
    // The data of the first symbol in an 8-bit grey frame ("Y800", height rows of bytesPerLine);
    // "" when it holds none. Safe from any thread.
    virtual QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine) = 0;
    // The video device opened and streaming; null with the reason.
    virtual std::unique_ptr<Camera> openCamera(const QByteArray& device, QString* error) = 0;

protected:
    ~Module() = default;
};

// The module's entry; the number is the version of these interfaces.
inline constexpr const char* entryName = "halvora_barcode_module_v1";

// The loaded module, or null with the reason in *error; loaded on the first call, on the main thread.
Module* load(QString* error = nullptr);

} // namespace BarcodeModule
