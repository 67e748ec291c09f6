#include "ui/logs/PlainTextFill.h"

namespace PlainTextFill
{

QString byPosition(const QString& text, const QStringList& values)
{
    const QString placeholder = QStringLiteral("%@");
    if (text.count(placeholder) != values.size())
        return text;
    QString filled;
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(placeholder, from);
        filled += QStringView(text).mid(from, at - from);
        filled += value;
        from = at + placeholder.size();
    }
    filled += QStringView(text).mid(from);
    return filled;
}

QString lineBreaks(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
}

} // namespace PlainTextFill
