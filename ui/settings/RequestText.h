#pragma once

#include <QString>

#include "platform/ui/TextField.h"

// Typed text that ends up in a request's parameters must not hold the message's separators: "#"
// splits the parameters and "|" the message. A field carrying this rule refuses such an edit whole,
// as it refuses other characters, on top of its length limit.
namespace RequestText
{

inline bool holdsSeparator(const QString& text)
{
    return text.contains(QLatin1Char('#')) || text.contains(QLatin1Char('|'));
}

// The field takes at most maxLength characters and no separator.
inline void limit(TextField* field, int maxLength)
{
    if (!field)
        return;
    field->setShouldChange([maxLength](TextField* f, int, int length, const QString& replacement) {
        return !holdsSeparator(replacement) && f->text().size() - length + replacement.size() <= maxLength;
    });
}

} // namespace RequestText
