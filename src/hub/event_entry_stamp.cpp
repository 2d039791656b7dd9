/*
 * Stamps event entries, tells whether the latest one predates the game day, and takes entries from
 * a list.
 */
#include "hub/event_entry_stamp.h"

#include <algorithm>

#include "data/save/saved_members.h"
#include "framework/time/time_util.h"

namespace tide {

void EventEntryStamp::StampEntry() {
    LastBuyTime = TimeUtil::GetNowUnixTimeSeconds();
    // After an entry at 1000 and another at 400 with the clock set back, LastBuyTime is 400 but
    // the day test still uses 1000.
    maxLastBuyTime = std::max(maxLastBuyTime, LastBuyTime);
}

bool EventEntryStamp::IsFromEarlierDay() const {
    return TimeUtil::UnixTimeBase().AddSeconds(std::max(LastBuyTime, maxLastBuyTime)) < TimeUtil::LastRefreshTime();
}

void EventEntryStamp::StampMembers(SavedMembers& saved) {
    saved("LastBuyTime", LastBuyTime);
    saved("maxLastBuyTime", maxLastBuyTime);
}

void UseOneEntry(std::vector<int>& entriesLeft) {
    const auto kind = std::ranges::find_if(entriesLeft, [](int left) { return left > 0; });
    if (kind != entriesLeft.end()) --*kind;
}

}  // namespace tide
