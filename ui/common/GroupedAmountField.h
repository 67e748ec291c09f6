#pragma once

#include <QString>

class TextField;

// An amount typed with "," grouping: shown grouped while it is typed, read for a request with every
// "," removed, so a parameter never holds a grouping comma. The amount is sent as the digits typed.
namespace GroupedAmountField
{

void attach(TextField* field);
// The field's amount without grouping.
QString amountText(const TextField* field);
inline QString withoutGrouping(const QString& text)
{
    QString plain = text;
    return plain.remove(QLatin1Char(','));
}

} // namespace GroupedAmountField
