#pragma once

#include <QImage>
#include <QString>

// Reads barcodes with zbar (in the barcode module, loaded by the first read): every symbology the
// library enables by default, but Interleaved 2 of 5, which misreads the digit runs printed beside a
// bill's barcode as symbols of their own. Called on the main thread.
namespace BarcodeDecoder
{

// The data of the first symbol found in the image; "" when it holds none (or is null). Without the
// barcode module, "" with the reason in *error (which stays untouched otherwise).
QString firstSymbolData(const QImage& image, QString* error = nullptr);

// The same over an 8-bit grey frame ("Y800"); the bytes must hold height rows of bytesPerLine.
QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine, QString* error = nullptr);

} // namespace BarcodeDecoder
