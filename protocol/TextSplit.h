#pragma once

#include <QString>
#include <QStringList>

// The client's text split: an empty part between two delimiters (or before the first) becomes " ",
// the part after the last delimiter is kept as it is (possibly empty), and a longer delimiter
// advances by one character only.
namespace TextSplit
{

inline QStringList split(const QString& text, const QString& delimiter)
{
    QStringList parts;
    if (delimiter.isEmpty()) {
        parts << text;
        return parts;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0) {
            parts << text.mid(from);
            return parts;
        }
        parts << (at == from ? QStringLiteral(" ") : text.mid(from, at - from));
        from = at + 1;
    }
}

} // namespace TextSplit
