#pragma once

#include <QString>

#include "util/Helper.h"

// Small value forms shared by the request and reply lines.
namespace TranslatorText
{

// Whether a field is an amount as the bank writes one: an optional "-" followed by digits.
inline bool isAmount(const QString& field)
{
    const qsizetype start = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (field.size() <= start)
        return false;
    for (qsizetype i = start; i < field.size(); ++i) {
        if (field.at(i) < u'0' || field.at(i) > u'9')
            return false;
    }
    return true;
}

// An amount grouped by thousands with "," between digits, its sign kept ("-5,000"). A field that is
// no amount (a fraction, a text, nothing at all) is shown as written: never as another number.
inline QString grouped(const QString& amount)
{
    if (!isAmount(amount))
        return amount;
    const bool negative = amount.startsWith(QLatin1Char('-'));
    const QString digits = Helper::getThreePoint(negative ? amount.mid(1) : amount);
    return negative ? QLatin1Char('-') + digits : digits;
}

// Digits in groups of four separated by one blank (a whole last group is followed by a blank).
inline QString inFours(const QString& digits)
{
    return Helper::getSplitedString(digits, 4, QStringLiteral(" "));
}

} // namespace TranslatorText
