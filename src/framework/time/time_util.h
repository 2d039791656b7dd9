#pragma once

#include <string>

#include "platform/date_time.h"

/// The game's time stamps and countdown texts. A stamp counts seconds of the local wall clock from 1970 with no
/// regard for time zones, so it is not comparable with real Unix time; every save relies on that.
namespace tide::TimeUtil {

inline DateTime UnixTimeBase() {
    return DateTime::UnixEpoch();
}

/// Truncated toward zero. A date too far off for 32 bits gives the nearest stamp there is.
int GetUnixTimeSeconds(DateTime time);
int GetNowUnixTimeSeconds();

/// "62:05" for 3725 seconds.
std::string GetFormattedLeftTime(int seconds);
/// "01:02:05" for 3725 seconds.
std::string GetFormattedLeftTimeHMS(int seconds);

/// When the present game day began. The run-time record keeps this up to date.
DateTime LastRefreshTime();
void SetLastRefreshTime(DateTime time);
/// Whether the stamp belongs to an earlier game day.
bool IsCrossDaysBytimeSeconds(int unixSeconds);

}  // namespace tide::TimeUtil
