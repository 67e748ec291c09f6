#include "util/Strings.h"

QStringList Strings::split(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text.isNull() ? QString(QLatin1String("")) : text};
    // Each search starts where the last part ended (only the delimiter's first character is consumed),
    // so the text is read once and each part copied once.
    const QStringView view(text);
    const auto find = [&view, &delimiter, single = delimiter.size() == 1](qsizetype from) {
        return single ? view.indexOf(delimiter.front(), from) : view.indexOf(delimiter, from);
    };
    const QString space = QStringLiteral(" ");
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype at = find(0); at >= 0; at = find(from)) {
        parts.append(at == from ? space : view.sliced(from, at - from).toString());
        from = at + 1;
    }
    parts.append(from < view.size() ? view.sliced(from).toString() : QString(QLatin1String("")));
    return parts;
}

QString Strings::padlData(const QString& text, const QString& padchar, int lenOutput)
{
    const qsizetype missing = lenOutput - text.size();
    if (missing <= 0)
        return text;
    return padchar.repeated(missing) + text;
}
