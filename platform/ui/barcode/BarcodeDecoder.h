#pragma once

#include <QImage>
#include <QString>

// Reads barcodes with zbar: every symbology the library enables by default, but Interleaved 2 of 5,
// which misreads the digit runs printed beside a bill's barcode as symbols of their own.
namespace BarcodeDecoder
{

// The data of the first symbol found in the image; "" when it holds none (or is null).
QString firstSymbolData(const QImage& image);

// The same over an 8-bit grey frame ("Y800"); the bytes must hold height rows of bytesPerLine.
QString firstSymbolData(const uchar* grey, int width, int height, int bytesPerLine);

} // namespace BarcodeDecoder
