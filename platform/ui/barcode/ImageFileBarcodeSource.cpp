#include "platform/ui/barcode/ImageFileBarcodeSource.h"

#include <QImageReader>

#include "platform/ui/barcode/BarcodeDecoder.h"

bool ImageFileBarcodeSource::start(Delivery deliver, Failure failed)
{
    QImageReader reader(m_path);
    // A picture of a bill never needs more; a larger one is refused rather than decoded into memory.
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    QString error;
    const QString data = BarcodeDecoder::firstSymbolData(image, &error);
    if (!error.isEmpty()) {
        // No reader: the picture was not looked at, which is not a picture without a barcode.
        if (failed)
            failed();
        return false;
    }
    if (deliver)
        deliver(data);
    return true;
}
