#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Stored UTF-8 bytes back to text, character for character. QString::fromUtf8 drops a leading
// U+FEFF as a byte-order mark; here it is a character like any other, so a text read back equals the
// one written. Bytes that are not UTF-8 become U+FFFD, as with fromUtf8.
inline QString storedUtf8Text(QByteArrayView bytes)
{
    // Plain ASCII (dates, codes, sealed values) is the same in every reading: no decoder needed.
    unsigned char high = 0;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c);
    if (high < 0x80)
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
