#pragma once

#include <vector>

namespace tide {

class SavedMembers;

/// When an event's level was last entered. The latest stamp ever is kept too, so that setting the clock back and
/// forth refills no entries.
struct EventEntryStamp {
    int LastBuyTime = 0;
    int maxLastBuyTime = 0;

    void StampEntry();
    /// Whether no entry has been made since the game day began.
    bool IsFromEarlierDay() const;
    void StampMembers(SavedMembers& saved);
};

/// Takes one from the entries left, [free, for a video]: a free one if there is any.
void UseOneEntry(std::vector<int>& entriesLeft);

}  // namespace tide
