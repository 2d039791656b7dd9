/*
 * Pins down the range, arithmetic, text forms and zone handling of dates, and how the wall clock
 * moves. The zone is fixed through the environment, so expected offsets do not depend on the
 * machine.
 */
#include "platform/date_time.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// Runs in a zone with summer time, whatever the machine's is.
class Dates : public testing::Test {
    // One hour ahead of UTC, two from the last Sunday of March to the last Sunday of October. The
    // sign in TZ is reversed, so "CST-8" further down means eight hours ahead.
    void SetUp() override { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    void TearDown() override { unsetenv("TZ"); }
};

TEST_F(Dates, CoverTheYears1To9999AndNoOthers) {
    EXPECT_EQ(DateTime::Min().ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.999999");
    EXPECT_THROW(DateTime::Min().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::Max().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // An hour earlier would be before year 1, so the conversion stays at the minimum.
    EXPECT_EQ(DateTime::Min().ToUtc(), DateTime::Min());

    // Passes through 29 February: 23:30 on the 28th plus 25 hours is 0:30 on 1 March, a Friday,
    // with Sunday as 0.
    const DateTime leap = DateTime(2024, 2, 28, 23, 30).AddHours(25);
    EXPECT_EQ(leap.ToText("yyyy/M/d H:mm"), "2024/3/1 0:30");
    EXPECT_EQ(leap.DayOfWeek(), 5);
    EXPECT_EQ((leap.Date() - DateTime::UnixEpoch()).WholeSeconds(), 1709251200);
}

TEST_F(Dates, AreReadFromTextAndWrittenBackInLocalTime) {
    // Text without a zone is written back without one. With an offset, the moment is kept and
    // shown in local time: 06:00+08:00 is 22:00 UTC, hence 23:00+01:00 on the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-07-01", "2024-07-01T00:00:00"},
        {"2024-07-01 10:00:00Z", "2024-07-01T10:00:00Z"},
        {"2024-07-01T10:00:00.1234500+02:00", "2024-07-01T10:00:00.12345+02:00"},
        {"2024-01-01T06:00:00+08:00", "2023-12-31T23:00:00+01:00"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), written);
    for (const char* text : {"", "2024-13-01", "2024-07-01T", "2024-07-01T24:00:00", "2024-07-01T10:00:00+2"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
    EXPECT_EQ(DateTime::Parse("20240309183005", "yyyyMMddHHmmss"), DateTime(2024, 3, 9, 18, 30, 5));
    // One digit short of the pattern, so nothing is read.
    EXPECT_FALSE(DateTime::Parse("2024030918300", "yyyyMMddHHmmss"));

    // A new zone counts from the next look at the clock, with no wait for the zone to be read again.
    setenv("TZ", "CST-8", 1);
    EXPECT_EQ(DateTime::ParseIso("2024-01-01T06:00:00+08:00").value().ToIso(), "2024-01-01T06:00:00+08:00");
}

TEST_F(Dates, AClockThatWasSetMovesWithFramesAndOutlivesTheGame) {
    // One minute before summer time begins. Ninety seconds later 02:00:30 does not exist locally,
    // so the clock shows 03:00:30 at +02:00, which is 01:00:30 UTC.
    WallClock::Set(DateTime(2024, 3, 31, 1, 59, 0));
    Clock::BeginFrame(90);
    ClearSlots();
    EXPECT_EQ(DateTime::Now().ToIso(), "2024-03-31T03:00:30+02:00");
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 31, 1, 0, 30));
}

}  // namespace
}  // namespace tide
