#include "util/Strings.h"

QStringList Strings::split(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text.isNull() ? QString(QLatin1String("")) : text};
    QStringList parts;
    // One pass over the text: each search starts where the last part ended, nothing is copied twice.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0) {
            parts.append(from < text.size() ? text.mid(from) : QString(QLatin1String("")));
            return parts;
        }
        const QString part = text.mid(from, at - from);
        parts.append(part.isEmpty() ? QStringLiteral(" ") : part);
        // Only the delimiter's first character is consumed.
        from = at + 1;
    }
}

QString Strings::padlData(const QString& text, const QString& padchar, int lenOutput)
{
    const qsizetype missing = lenOutput - text.size();
    if (missing <= 0)
        return text;
    return padchar.repeated(missing) + text;
}
