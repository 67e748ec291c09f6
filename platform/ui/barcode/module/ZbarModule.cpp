// The barcode module: zbar behind the interfaces of platform/ui/barcode/BarcodeModule.h. Built as
// libhalvora_barcode.so and loaded by the client on the first scan; nothing else links zbar.
#include "platform/ui/barcode/BarcodeModule.h"

#include <zbar.h>

#include <algorithm>
#include <vector>

// zbar's C interface sits in its namespace when read by a C++ compiler.
using namespace zbar;

namespace
{

struct ScannerDeleter {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

QString decode(const uchar* grey, int width, int height, int bytesPerLine)
{
    if (!grey || width <= 0 || height <= 0 || bytesPerLine < width)
        return QString();
    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    if (!scanner)
        return QString();
    // Interleaved 2 of 5 misreads the digit runs printed beside a bill's barcode as symbols of their own.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_I25, ZBAR_CFG_ENABLE, 0);

    // zbar wants the rows packed; the frame is copied so the caller's buffer is never written.
    std::vector<unsigned char> packed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const uchar* from = grey + static_cast<std::size_t>(row) * static_cast<std::size_t>(bytesPerLine);
        std::copy(from, from + width, packed.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    std::unique_ptr<zbar_image_t, ImageDeleter> image(zbar_image_create());
    if (!image)
        return QString();
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    zbar_image_set_data(image.get(), packed.data(), packed.size(), nullptr);

    if (zbar_scan_image(scanner.get(), image.get()) <= 0)
        return QString();
    const zbar_symbol_t* symbol = zbar_image_first_symbol(image.get());
    if (!symbol)
        return QString();
    const char* data = zbar_symbol_get_data(symbol);
    const unsigned length = zbar_symbol_get_data_length(symbol);
    return data ? QString::fromUtf8(data, static_cast<qsizetype>(length)) : QString();
}

// A camera through zbar's own video support (V4L2).
class ZbarCamera final : public BarcodeModule::Camera
{
public:
    explicit ZbarCamera(zbar_video_t* video) : m_video(video) {}
    ~ZbarCamera() override
    {
        zbar_video_enable(m_video, 0);
        zbar_video_destroy(m_video);
    }

    std::optional<QString> nextRead() override
    {
        zbar_image_t* frame = zbar_video_next_image(m_video);
        if (!frame)
            return std::nullopt;
        zbar_image_t* grey = zbar_image_convert(frame, zbar_fourcc('Y', '8', '0', '0'));
        zbar_image_destroy(frame);
        if (!grey)
            return QString();
        const int width = static_cast<int>(zbar_image_get_width(grey));
        const int height = static_cast<int>(zbar_image_get_height(grey));
        const QString data = decode(static_cast<const uchar*>(zbar_image_get_data(grey)), width, height, width);
        zbar_image_destroy(grey);
        return data;
    }

private:
    zbar_video_t* m_video;
};

class ZbarModule final : public BarcodeModule::Module
{
public:
    QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine) override
    {
        return decode(grey, width, height, bytesPerLine);
    }

    std::unique_ptr<BarcodeModule::Camera> openCamera(const QByteArray& device, QString* error) override
    {
        zbar_video_t* video = zbar_video_create();
        if (!video) {
            if (error)
                *error = QStringLiteral("no video support");
            return nullptr;
        }
        if (zbar_video_open(video, device.constData()) < 0 || zbar_negotiate_format(video, nullptr) < 0 ||
            zbar_video_enable(video, 1) < 0) {
            zbar_video_destroy(video);
            if (error)
                *error = QStringLiteral("the camera could not be opened");
            return nullptr;
        }
        return std::make_unique<ZbarCamera>(video);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT BarcodeModule::Module* halvora_barcode_module_v1()
{
    static ZbarModule module;
    return &module;
}
