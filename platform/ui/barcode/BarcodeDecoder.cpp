#include "platform/ui/barcode/BarcodeDecoder.h"

#include <zbar.h>

#include <memory>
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

} // namespace

namespace BarcodeDecoder
{

QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine)
{
    if (!grey || width <= 0 || height <= 0 || bytesPerLine < width)
        return QString();
    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    if (!scanner)
        return QString();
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

QString firstSymbolData(const QImage& image)
{
    if (image.isNull())
        return QString();
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    return firstSymbolData(grey.constBits(), grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()));
}

} // namespace BarcodeDecoder
