/*
 * Reads the time from the injected source or the system clock.
 */
#include "util/Clock.h"

#include <chrono>

qint64 Clock::microsecondsSinceEpoch() const
{
    if (m_source)
        return m_source();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QDateTime Clock::now() const
{
    // Adding 999 before dividing rounds negatives down: -1500 µs becomes -2 ms, not -1.
    const qint64 micros = microsecondsSinceEpoch();
    // Whole milliseconds, rounded down also before 1970.
    const qint64 millis = micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
    return QDateTime::fromMSecsSinceEpoch(millis);
}
