/*
 * Turns compact digit texts and points in time into display dates and times. Conversions to the
 * Persian calendar all end in the QDate overload, which formats through dateText; the functions
 * that don't convert only cut the text and insert separators. No state is kept, and "now" comes
 * from the Clock passed in.
 */
#include "util/DateHelper.h"

#include <QCalendar>

namespace
{

// Accepts ASCII digits only, so Persian digits fail. An empty view passes, which getTime relies on
// when there are no seconds.
bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Two digits, zero-padded: the value is 0..99.
void appendTwoDigits(QChar*& out, int value)
{
    *out++ = QChar(u'0' + value / 10);
    *out++ = QChar(u'0' + value % 10);
}

// Year 1403, month 7, day 5 gives "1403/07/05".
QString dateText(int year, int month, int day)
{
    // Every date of the calendar a clock can show: written directly, which is what each reply and
    // log entry costs (QString::arg parses its pattern three times).
    if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
        // The buffer starts uninitialised, so the writes below must fill exactly ten characters:
        // four for the year, two each for month and day, and two slashes.
        QString text(10, Qt::Uninitialized);
        QChar* out = text.data();
        appendTwoDigits(out, year / 100);
        appendTwoDigits(out, year % 100);
        *out++ = QLatin1Char('/');
        appendTwoDigits(out, month);
        *out++ = QLatin1Char('/');
        appendTwoDigits(out, day);
        return text;
    }
    // Reached for values outside those ranges, such as a negative or five-digit year, which the
    // fixed buffer can't hold.
    return QStringLiteral("%1/%2/%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// "yyyy/MM/dd" from the first eight characters, which must be digits.
QString slashedDate(const QString& text)
{
    // Callers check for at least eight characters first; a shorter text would still pass the digit
    // test.
    const QStringView digits = QStringView(text).left(8);
    if (!allDigits(digits))
        return QString(QLatin1String(""));
    return digits.left(4).toString() + QLatin1Char('/') + digits.mid(4, 2).toString() + QLatin1Char('/') +
           digits.mid(6, 2).toString();
}

} // namespace

QString DateHelper::getDate(const QString& gregorian)
{
    if (gregorian.size() < 8 || !allDigits(QStringView(gregorian).left(8)))
        return QString(QLatin1String(""));
    // Digits alone don't make a date: 20230230 is refused by isValid, while 20230321 becomes
    // "1402/01/01".
    const QDate date(gregorian.left(4).toInt(), gregorian.mid(4, 2).toInt(), gregorian.mid(6, 2).toInt());
    if (!date.isValid())
        return QString(QLatin1String(""));
    return convertGregorianDateToPersianDate(date);
}

QString DateHelper::getDateWithoutConvert(const QString& persian)
{
    if (persian.size() < 8)
        return QStringLiteral("1300/01/01");
    return slashedDate(persian);
}

QString DateHelper::getTimeWithoutConvert(const QString& compact)
{
    if (compact.size() != 14)
        return QStringLiteral("24:00:00");
    // Skips the eight date digits: "20230321143005" gives "14:30:05".
    const QStringView time = QStringView(compact).mid(8, 6);
    if (!allDigits(time))
        return QString(QLatin1String(""));
    return time.left(2).toString() + QLatin1Char(':') + time.mid(2, 2).toString() + QLatin1Char(':') +
           time.mid(4, 2).toString();
}

QString DateHelper::getTime(const QString& compact)
{
    // The trimmed size turns away blank texts that are long enough only through spaces.
    if (compact.trimmed().size() < 8 || compact.size() < 12)
        return QString(QLatin1String(""));
    const QStringView hourMinute = QStringView(compact).mid(8, 4);
    // The seconds (and whatever follows them) only from 14 characters on.
    const QStringView rest = compact.size() >= 14 ? QStringView(compact).mid(12) : QStringView();
    if (!allDigits(hourMinute) || !allDigits(rest))
        return QString(QLatin1String(""));
    QString time = hourMinute.left(2).toString() + QLatin1Char(':') + hourMinute.mid(2, 2).toString();
    if (!rest.isEmpty())
        time += QLatin1Char(':') + rest.toString();
    return time;
}

QString DateHelper::getFormattedDate(const QString& compact)
{
    if (compact.size() < 8)
        return QString(QLatin1String(""));
    return slashedDate(compact);
}

QString DateHelper::getCurrentShamsiDate(const Clock& clock)
{
    return convertGregorianDateToPersianDate(clock.now());
}

QString DateHelper::getCurrentTime(const Clock& clock)
{
    return clock.now().toLocalTime().time().toString(QStringLiteral("HH:mm:ss"));
}

QString DateHelper::convertGregorianDateToPersianDate(const QDateTime& when)
{
    // The local date decides: 21:00 UTC is already the next day at UTC+03:30.
    return convertGregorianDateToPersianDate(when.toLocalTime().date());
}

QString DateHelper::convertGregorianDateToPersianDate(const QDate& date)
{
    if (!date.isValid())
        return QString(QLatin1String(""));
    const QCalendar::YearMonthDay persian = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
    if (!persian.isValid())
        return QString(QLatin1String(""));
    return dateText(persian.year, persian.month, persian.day);
}
