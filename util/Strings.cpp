#include "util/Strings.h"

namespace
{

// Where the next delimiter starts at or after `from`; single characters through the faster QChar search.
qsizetype findDelimiter(QStringView view, const QString& delimiter, qsizetype from)
{
    return delimiter.size() == 1 ? view.indexOf(delimiter.front(), from) : view.indexOf(delimiter, from);
}

} // namespace

QStringList Strings::split(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text.isNull() ? QString(QLatin1String("")) : text};
    // Each search starts where the last part ended (only the delimiter's first character is consumed),
    // so the text is read once and each part copied once.
    const QStringView view(text);
    const QString space = QStringLiteral(" ");
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype at = findDelimiter(view, delimiter, 0); at >= 0; at = findDelimiter(view, delimiter, from)) {
        parts.append(at == from ? space : view.sliced(from, at - from).toString());
        from = at + 1;
    }
    parts.append(from < view.size() ? view.sliced(from).toString() : QString(QLatin1String("")));
    return parts;
}

QString Strings::part(const QString& text, const QString& delimiter, qsizetype index)
{
    const QString none(QLatin1String(""));
    if (index < 0)
        return none;
    if (delimiter.isEmpty())
        return index == 0 && !text.isNull() ? text : none;
    // The same walk as split's, copying only the part asked for.
    const QStringView view(text);
    qsizetype from = 0;
    for (qsizetype at = findDelimiter(view, delimiter, 0); at >= 0; at = findDelimiter(view, delimiter, from)) {
        if (index-- == 0)
            return at == from ? QStringLiteral(" ") : view.sliced(from, at - from).toString();
        from = at + 1;
    }
    if (index == 0 && from < view.size())
        return view.sliced(from).toString();
    return none;
}

QString Strings::padlData(const QString& text, const QString& padchar, int lenOutput)
{
    const qsizetype missing = lenOutput - text.size();
    if (missing <= 0)
        return text;
    return padchar.repeated(missing) + text;
}
