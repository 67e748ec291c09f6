#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// Barcode pictures made by a real encoder (Debian's zint), never drawn by hand: a PNG of the data in
// the symbology, written into the folder. "" (and the encoder's complaint on stderr) when zint is
// missing or refuses the data.
namespace BarcodeImages
{

enum class Symbology { Code128, Interleaved2of5, QrCode };

QString makePng(const QString& folder, const QString& name, Symbology symbology, const QString& data);

// A phone's JPEG photo of a bill of the given size: paper with a little sensor noise and, when data is
// not empty, the data's Code 128 barcode across a third of the photo's width (as a bill held up to the
// camera fills it). "" when the barcode or the file cannot be made.
QString makePhoto(const QString& folder, const QString& name, QSize size, const QString& data);

// A picture file that is still arriving (a slow card or share): a named pipe that anyone opening it
// can read from at once, but whose bytes come only with arrive(); until then a read of the file
// waits. Whoever opened it meets the end of the file after arrive() or when this goes; once it has
// gone the file is gone too, so no one can wait on it for ever.
class ArrivingPicture
{
public:
    ArrivingPicture(const QString& folder, const QString& name);
    ~ArrivingPicture();
    ArrivingPicture(const ArrivingPicture&) = delete;
    ArrivingPicture& operator=(const ArrivingPicture&) = delete;

    // "" when the pipe could not be made.
    QString path() const { return m_path; }
    // Waits until someone else has the file open (and so waits for its bytes); false if no one opens it
    // within the time.
    bool waitForReader(int milliseconds = 10000) const;
    // The picture's bytes are there and the file ends; false when they could not all be handed over.
    // Bytes no one has opened the file for are lost: wait for the reader first.
    bool arrive(const QByteArray& bytes);

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace BarcodeImages
