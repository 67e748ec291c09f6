#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Stored UTF-8 bytes back to text, character for character. QString::fromUtf8 drops a leading
// U+FEFF as a byte-order mark; here it is a character like any other, so a text read back equals the
// one written. Bytes that are not UTF-8 become U+FFFD, as with fromUtf8.
inline QString storedUtf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
