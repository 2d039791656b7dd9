/*
 * Turns dates into int stamps, formats countdowns, and compares stamps with one shared refresh
 * time, which SetLastRefreshTime replaces.
 */
#include "framework/time/time_util.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/format.h"
#include "platform/slot.h"

namespace tide::TimeUtil {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

Slot<DateTime> g_lastRefreshTime;

}  // namespace

int GetUnixTimeSeconds(DateTime time) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, since narrowing first would wrap a distant date round to a
    // wrong stamp.
    return static_cast<int>(
        std::clamp<std::int64_t>((time - UnixTimeBase()).WholeSeconds(), Limits::min(), Limits::max()));
}

int GetNowUnixTimeSeconds() {
    return GetUnixTimeSeconds(DateTime::Now());
}

std::string GetFormattedLeftTime(int seconds) {
    return Format("{0:00}:{1:00}", seconds / kMinute, seconds % kMinute);
}

std::string GetFormattedLeftTimeHMS(int seconds) {
    // For 3725: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60 is 5.
    return Format("{0:00}:{1:00}:{2:00}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

DateTime LastRefreshTime() {
    return *g_lastRefreshTime;
}

void SetLastRefreshTime(DateTime time) {
    *g_lastRefreshTime = time;
}

bool IsCrossDaysBytimeSeconds(int unixSeconds) {
    // A stamp equal to the refresh time belongs to the present day.
    return UnixTimeBase().AddSeconds(unixSeconds) < LastRefreshTime();
}

}  // namespace tide::TimeUtil
