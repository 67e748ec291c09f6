#include "platform/ui/barcode/ImageFileBarcodeSource.h"

#include <QImageReader>

#include "platform/ui/barcode/BarcodeDecoder.h"

bool ImageFileBarcodeSource::start(Delivery deliver, Failure failed)
{
    Q_UNUSED(failed);
    QImageReader reader(m_path);
    // A picture of a bill never needs more; a larger one is refused rather than decoded into memory.
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    if (deliver)
        deliver(BarcodeDecoder::firstSymbolData(image));
    return true;
}
