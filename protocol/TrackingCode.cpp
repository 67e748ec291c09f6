#include "protocol/TrackingCode.h"

#include <chrono>

namespace
{

qint64 systemMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

TrackingCode::Clock& currentClock()
{
    static TrackingCode::Clock c = systemMicroseconds;
    return c;
}

} // namespace

QString TrackingCode::draw()
{
    return fromMicroseconds(currentClock()());
}

QString TrackingCode::fromMicroseconds(qint64 microsecondsSinceEpoch)
{
    const qint64 seconds = microsecondsSinceEpoch / 1000000;
    const qint64 fraction = microsecondsSinceEpoch % 1000000;
    const QString text = QString::number(seconds) + QLatin1Char('.') +
                         QStringLiteral("%1").arg(fraction < 0 ? -fraction : fraction, 6, 10, QLatin1Char('0'));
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
    if (value >= 999999999999999LL)
        return code;
    return QStringLiteral("%1").arg(value + 1, 15, 10, QLatin1Char('0'));
}

void TrackingCode::setClock(Clock clock_)
{
    currentClock() = clock_ ? std::move(clock_) : Clock(systemMicroseconds);
}

void TrackingCode::resetClock()
{
    currentClock() = systemMicroseconds;
}
