#pragma once

#include <QString>
#include <QStringList>

// Splitting and left padding as the message and parameter texts need them.
class Strings
{
public:
    // Splits at the first character of each occurrence of the delimiter: an empty part becomes " ",
    // the part after the last delimiter is kept as it is (possibly empty). A null text is taken as empty;
    // an empty delimiter gives the text as the only element.
    static QStringList split(const QString& text, const QString& delimiter);
    // split(text, delimiter).at(index) without building the list; "" when there is no such element.
    static QString part(const QString& text, const QString& delimiter, qsizetype index);

    // The pad text repeated (lenOutput - text length) times, then the text; nothing is ever cut.
    static QString padlData(const QString& text, const QString& padchar, int lenOutput);
};
