#pragma once

#include <QString>
#include <QStringList>

// Dictionary texts with placeholders, filled without ever reading them as a format: only "%@" is a
// placeholder, every other character (a "%d", a "%%") stays as written.
namespace PlainTextFill
{

// The text with its "%@" placeholders replaced by the values, in order. A text whose number of
// placeholders differs from the number of values comes back as it stands.
QString byPosition(const QString& text, const QStringList& values);

// The dictionaries' line start "\n\r" as one line break.
QString lineBreaks(const QString& text);

} // namespace PlainTextFill
