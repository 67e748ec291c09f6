/*
 * Pins the 15-digit tracking code: a microsecond time divided by ten, with the remainder dropped,
 * drawn from a clock or stepped on from an earlier code.
 */
#include "protocol/TrackingCode.h"

#include <gtest/gtest.h>

TEST(TrackingCode, TenSecondDigitsThenFiveDecimals)
{
    struct Case {
        qint64 micros;
        const char* code;
    };
    const Case cases[] = {
        {1766097296123456LL, "176609729612345"}, // the sixth decimal is dropped
        {1766097296000009LL, "176609729600000"},
        {1766097296999999LL, "176609729699999"},
        {1766097296000010LL, "176609729600001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrackingCode::fromMicroseconds(c.micros), c.code) << c.micros;
}

TEST(TrackingCode, DrawsFromTheInjectedClock)
{
    qint64 now = 1766097296123450LL;
    // The lambda holds a reference, so each change to now is seen by the next draw.
    const Clock clock([&now] { return now; });
    const QString first = TrackingCode::draw(clock);
    now += 5; // within the same ten microseconds
    EXPECT_EQ(TrackingCode::draw(clock), first);
    // The time now ends in 465, so its last kept digit moves from 5 to 6.
    now += 10;
    EXPECT_EQ(TrackingCode::draw(clock), "176609729612346");
    const QString real = TrackingCode::draw(Clock());
    EXPECT_EQ(real.size(), 15);
    EXPECT_NE(real, first);
}

TEST(TrackingCode, NextIsOneStepLater)
{
    EXPECT_EQ(TrackingCode::next("176609729612345"), "176609729612346");
    EXPECT_EQ(TrackingCode::next("176609729699999"), "176609729700000"); // carries into the seconds
    EXPECT_EQ(TrackingCode::next(""), "");
    EXPECT_EQ(TrackingCode::next("12345"), "12345");
    // The sign makes this 15 characters long, so a length check alone would let it through;
    // whatever isn't 15 digits comes back unchanged.
    EXPECT_EQ(TrackingCode::next("+76609729612345"), "+76609729612345");
}
