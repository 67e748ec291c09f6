#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <functional>

// Where "now" comes from: the system clock in the program, one the test controls in tests. The
// application context holds the one in use; dates on screen and tracking codes both read it.
class Clock
{
public:
    // Microseconds since 1970-01-01 00:00 UTC.
    using Source = std::function<qint64()>;

    // The system clock.
    Clock() = default;
    // An empty function stands for the system clock.
    explicit Clock(Source microseconds) : m_source(std::move(microseconds)) {}
    // A clock standing still at a point in time.
    static Clock fixedAt(const QDateTime& when)
    {
        const qint64 micros = when.toMSecsSinceEpoch() * 1000;
        return Clock([micros] { return micros; });
    }

    qint64 microsecondsSinceEpoch() const;
    // The same point in time in the device's time zone.
    QDateTime now() const;

private:
    Source m_source;
};
