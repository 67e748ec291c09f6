#include "util/Strings.h"

QStringList Strings::split(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text.isNull() ? QString(QLatin1String("")) : text};
    QStringList parts;
    QString rest = text.isNull() ? QString(QLatin1String("")) : text;
    for (;;) {
        const qsizetype at = rest.indexOf(delimiter);
        if (at < 0) {
            parts.append(rest);
            return parts;
        }
        const QString part = rest.left(at);
        parts.append(part.isEmpty() ? QStringLiteral(" ") : part);
        // Only the delimiter's first character is consumed.
        rest = rest.mid(at + 1);
    }
}

QString Strings::padlData(const QString& text, const QString& padchar, int lenOutput)
{
    const qsizetype missing = lenOutput - text.size();
    if (missing <= 0)
        return text;
    return padchar.repeated(missing) + text;
}
