/*
 * Builds 15-digit tracking codes from clock microseconds and steps them forward by one.
 */
#include "protocol/TrackingCode.h"

QString TrackingCode::draw(const Clock& clock)
{
    return fromMicroseconds(clock.microsecondsSinceEpoch());
}

QString TrackingCode::fromMicroseconds(qint64 microsecondsSinceEpoch)
{
    const qint64 seconds = microsecondsSinceEpoch / 1000000;
    const qint64 fraction = microsecondsSinceEpoch % 1000000;
    const QString text = QString::number(seconds) + QLatin1Char('.') +
                         QStringLiteral("%1").arg(fraction < 0 ? -fraction : fraction, 6, 10, QLatin1Char('0'));
    // 1700000000123456 is written "1700000000.123456"; skipping the point at index 10 gives
    // "170000000012345".
    return text.left(10) + text.mid(11, 5);
}

QString TrackingCode::next(const QString& code)
{
    if (code.size() != 15)
        return code;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return code;
    const qint64 value = code.toLongLong();
    // One more step would need a sixteenth digit.
    if (value >= 999999999999999LL)
        return code;
    // Padding restores leading zeros lost in the number.
    return QStringLiteral("%1").arg(value + 1, 15, 10, QLatin1Char('0'));
}
