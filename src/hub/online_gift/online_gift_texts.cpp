/*
 * Formats a countdown: a negative span shows as 00:00, and 3700 seconds as 01:40.
 */
#include "hub/online_gift/online_gift_texts.h"

#include <algorithm>

#include <fmt/format.h>

namespace tide {

std::string OnlineMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace tide
