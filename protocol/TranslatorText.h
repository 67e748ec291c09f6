#pragma once

#include <QString>

#include "util/Helper.h"

// Small value forms shared by the request and reply lines.
namespace TranslatorText
{

// An amount grouped by thousands with "," between digits; signs and old grouping dropped.
inline QString grouped(const QString& amount)
{
    return Helper::getThreePoint(amount);
}

// Digits in groups of four separated by one blank (a whole last group is followed by a blank).
inline QString inFours(const QString& digits)
{
    return Helper::getSplitedString(digits, 4, QStringLiteral(" "));
}

} // namespace TranslatorText
