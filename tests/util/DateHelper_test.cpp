/*
 * Fixes how dates and times are turned into text: Gregorian texts and values are converted to
 * Persian dates, Persian texts are only cut into parts, and the current moment is taken from a
 * Clock. Bad input gives an empty or a default text instead of an error. Most expected values are
 * written out; the last two tests also compute some with Qt's zone conversion and Jalali calendar.
 */
#include <gtest/gtest.h>

#include <QCalendar>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "util/DateHelper.h"

// Persian dates are the published calendar's: Nowruz 1403 fell on 2024-03-20 and Nowruz 1404 on
// 2025-03-21; 1403 is a leap year (Esfand has 30 days), 1402 is not.
namespace
{

TEST(DateHelper, GregorianCompactDatesBecomePersianDates)
{
    // The first eight characters must be digits that form a real date. -0250320 has the right
    // length and could pass for a number, but a sign is not a digit.
    struct Case {
        const char* gregorian;
        const char* persian;
    } cases[] = {
        {"20000101", "1378/10/11"},
        {"20250320", "1403/12/30"}, // the leap day of 1403
        {"20250321", "1404/01/01"}, // Nowruz
        {"20240319", "1402/12/29"}, // last day of a common year
        {"20240320", "1403/01/01"},
        {"20250320235959", "1403/12/30"}, // only the date part counts
        {"", ""},
        {"2025032", ""},  // short
        {"2025O320", ""}, // a letter among the digits
        {"20251301", ""}, // no such month
        {"20250230", ""}, // no such day
        {"-0250320", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateHelper::getDate(QString::fromLatin1(c.gregorian)), QLatin1String(c.persian)) << c.gregorian;
    // fromLatin1 of an empty text gives an empty but not a null QString, so null gets its own
    // check.
    EXPECT_EQ(DateHelper::getDate(QString()), QLatin1String(""));
}

TEST(DateHelper, PersianTextsWithoutConversion)
{
    // The columns follow different rules. getDateWithoutConvert turns a text that is too short
    // into 1300/01/01, where getFormattedDate gives nothing. getTimeWithoutConvert wants 14
    // characters and otherwise answers 24:00:00, while getTime takes what follows the date: 2359
    // gives 23:59, the odd fifth digit of 23595 is dropped, and 2359581 keeps its tail as 581.
    struct Case {
        const char* text;
        const char* withoutConvert;
        const char* formatted;
        const char* timeWithoutConvert;
        const char* time;
    } cases[] = {
        {"14031230235958", "1403/12/30", "1403/12/30", "23:59:58", "23:59:58"},
        {"140312302359", "1403/12/30", "1403/12/30", "24:00:00", "23:59"},
        {"1403123023595", "1403/12/30", "1403/12/30", "24:00:00", "23:59"},
        {"140312302359581", "1403/12/30", "1403/12/30", "24:00:00", "23:59:581"},
        {"14031230", "1403/12/30", "1403/12/30", "24:00:00", ""},
        {"1403123", "1300/01/01", "", "24:00:00", ""},
        {"", "1300/01/01", "", "24:00:00", ""},
        {"        2359", "", "", "24:00:00", ""},           // blank date part
        {"1403AB30235958", "", "", "23:59:58", "23:59:58"}, // the date is not digits
        {"14031230ab5958", "1403/12/30", "1403/12/30", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DateHelper::getDateWithoutConvert(text), QLatin1String(c.withoutConvert));
        EXPECT_EQ(DateHelper::getFormattedDate(text), QLatin1String(c.formatted));
        EXPECT_EQ(DateHelper::getTimeWithoutConvert(text), QLatin1String(c.timeWithoutConvert));
        EXPECT_EQ(DateHelper::getTime(text), QLatin1String(c.time));
    }
    EXPECT_EQ(DateHelper::getDateWithoutConvert(QString()), QLatin1String("1300/01/01"));
    EXPECT_EQ(DateHelper::getTime(QString()), QLatin1String(""));
}

TEST(DateHelper, NowComesFromTheClock)
{
    // Local points in time, so the answer does not depend on the machine's zone.
    const Clock evening = Clock::fixedAt(QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59)));
    // One second before midnight, so rounding up would already show the next year.
    EXPECT_EQ(DateHelper::getCurrentShamsiDate(evening), QLatin1String("1403/12/30"));
    EXPECT_EQ(DateHelper::getCurrentTime(evening), QLatin1String("23:59:59"));
    const Clock nowruz = Clock::fixedAt(QDateTime(QDate(2025, 3, 21), QTime(7, 5, 3)));
    EXPECT_EQ(DateHelper::getCurrentShamsiDate(nowruz), QLatin1String("1404/01/01"));
    EXPECT_EQ(DateHelper::getCurrentTime(nowruz), QLatin1String("07:05:03"));

    // The system clock.
    const QDateTime before = QDateTime::currentDateTime();
    // The two readings are taken one after the other, hence the two seconds allowed.
    EXPECT_LE(qAbs(Clock().now().secsTo(before)), 2);
    EXPECT_EQ(Clock(Clock::Source()).now().date(), Clock().now().date());
}

TEST(DateHelper, PointInTimeIsReadInTheDeviceZone)
{
    const QDateTime utc(QDate(2025, 3, 20), QTime(12, 0), Qt::UTC);
    // Noon UTC is already 21 March in a zone twelve hours ahead, so the expected date is worked
    // out in the machine's zone and not written down.
    EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(utc),
              DateHelper::convertGregorianDateToPersianDate(utc.toLocalTime().date()));
    EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(QDate(2025, 3, 21)), QLatin1String("1404/01/01"));
    EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(QDate()), QLatin1String(""));
    EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(QDateTime()), QLatin1String(""));
}

TEST(DateHelper, PersianYearsAreWrittenWithFourDigitsOrAsTheyStand)
{
    // Short years padded with zeros, years before the calendar's start with their sign, as
    // QString::arg writes them.
    for (const QDate& date : {QDate(622, 3, 22), QDate(1000, 1, 1), QDate(1621, 3, 21), QDate(2025, 3, 21),
                              QDate(9000, 12, 31), QDate(-3000, 1, 1)}) {
        const QCalendar::YearMonthDay persian = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
        ASSERT_TRUE(persian.isValid());
        // The width of 4 is a minimum: it pads a short year with zeros and would cut nothing from
        // a longer one.
        const QString expected = QStringLiteral("%1/%2/%3")
                                     .arg(persian.year, 4, 10, QLatin1Char('0'))
                                     .arg(persian.month, 2, 10, QLatin1Char('0'))
                                     .arg(persian.day, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(date), expected) << date.toString().toStdString();
    }
    // A written-out check beside the computed ones: 1 January 1000 falls in Persian year 378,
    // padded to 0378.
    EXPECT_EQ(DateHelper::convertGregorianDateToPersianDate(QDate(1000, 1, 1)).left(5), QLatin1String("0378/"));
}

} // namespace
