/*
 * Reads the first barcode from an image or a grey frame. The image overload converts to 8-bit grey
 * and calls the raw one, which loads the module on demand.
 */
#include "platform/ui/barcode/BarcodeDecoder.h"

#include <QDebug>

#include "platform/ui/barcode/BarcodeModule.h"

namespace BarcodeDecoder
{

QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine, QString* error)
{
    // An unusable frame returns before the module is loaded and leaves *error untouched.
    if (!grey || width <= 0 || height <= 0 || bytesPerLine < width)
        return QString();
    QString reason;
    BarcodeModule::Module* module = BarcodeModule::load(&reason);
    if (!module) {
        qWarning().noquote() << "no barcode reader:" << reason;
        if (error)
            *error = QStringLiteral("no barcode module: ") + reason;
        return QString();
    }
    return module->firstSymbolData(grey, width, height, bytesPerLine);
}

QString firstSymbolData(const QImage& image, QString* error)
{
    if (image.isNull())
        return QString();
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads rows to four bytes: width 321 has 324 bytesPerLine.
    return firstSymbolData(grey.constBits(), grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()), error);
}

} // namespace BarcodeDecoder
