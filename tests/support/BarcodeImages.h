#pragma once

#include <QString>

// Barcode pictures made by a real encoder (Debian's zint), never drawn by hand: a PNG of the data in
// the symbology, written into the folder. "" (and the encoder's complaint on stderr) when zint is
// missing or refuses the data.
namespace BarcodeImages
{

enum class Symbology { Code128, Interleaved2of5, QrCode };

QString makePng(const QString& folder, const QString& name, Symbology symbology, const QString& data);

} // namespace BarcodeImages
