#pragma once

#include <QString>

// How number fields rewrite their text after every change the user makes; the text-field binding in
// the screen layer calls these and puts the result back (cursor at the end).
namespace GroupedNumberFormat
{

// Amount fields: the text's leading number (commas ignored; 0 when there is none) written with ","
// between every three digits of its whole part and at most three fraction digits. Exact for any number
// of digits. An empty text stays empty.
QString formatTextAsNumber(const QString& text);

// Number fields (card, account, serial, bill and mobile numbers, passwords): commas dropped, then each
// "-"-separated group reduced to its leading digits, keeping its leading zeros; an empty group becomes
// "0"; a trailing "-" is kept. An empty text stays empty; a text of commas alone becomes empty.
QString formatTextAsOnlyNumber(const QString& text);

} // namespace GroupedNumberFormat
