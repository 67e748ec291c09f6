#pragma once

#include <QString>

#include "util/Clock.h"

// The 15-digit code that identifies one request: the Unix time's 10 integer digits followed by its
// first 5 decimals (so one step is 10 microseconds). It keys the request log and travels in the
// message and its reply.
class TrackingCode
{
public:
    // A code from the clock.
    static QString draw(const Clock& clock);
    // The code of a point in time: the time written with six decimals, its first 10 characters,
    // then the 5 characters after the decimal point (the sixth decimal is dropped).
    static QString fromMicroseconds(qint64 microsecondsSinceEpoch);
    // The code one step (10 microseconds) later; a text that is not a 15-digit code comes back unchanged.
    static QString next(const QString& code);
};
