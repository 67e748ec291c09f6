#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "util/Clock.h"

// Dates and times of replies and log entries for display, in the Persian (Solar Hijri) calendar, with
// Latin digits. A compact date-time is 14 digits from year to second, or its first 8 (the date).
// Texts whose digits are not digits give the empty text; nothing here throws.
class DateHelper
{
public:
    // The Persian date "yyyy/MM/dd" of a Gregorian compact date; empty for an empty, short, non-digit or
    // impossible date.
    static QString getDate(const QString& gregorian);
    // The first eight digits of a Persian compact date as "yyyy/MM/dd"; "1300/01/01" when shorter than 8.
    static QString getDateWithoutConvert(const QString& persian);
    // Digits 9-14 as "HH:mm:ss"; "24:00:00" unless the text is exactly 14 characters.
    static QString getTimeWithoutConvert(const QString& compact);
    // "HH:mm" from digits 9-12, followed by ":" and the rest from the 13th character when there is one;
    // empty for texts shorter than 12 characters or blank.
    static QString getTime(const QString& compact);
    // The first eight characters as "yyyy/MM/dd" without conversion; empty when shorter than 8.
    static QString getFormattedDate(const QString& compact);
    // Today's Persian date and the current time "HH:mm:ss", from the clock.
    static QString getCurrentShamsiDate(const Clock& clock);
    static QString getCurrentTime(const Clock& clock);
    // The Persian date of a point in time, in the device's time zone.
    static QString convertGregorianDateToPersianDate(const QDateTime& when);
    // The Persian date of a calendar date.
    static QString convertGregorianDateToPersianDate(const QDate& date);
};
