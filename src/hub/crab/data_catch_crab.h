#pragma once

#include <vector>

#include "data/save/data_base.h"
#include "hub/event_entry_stamp.h"

namespace tide {

struct CfgActivityTable;

/// The saved progress of the crab event: crabs caught towards its target, and the day's entries.
class DataCatchCrab final : public DataBase, public EventEntryStamp {
public:
    static const CfgActivityTable& Row();

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_CatchCrab"; }
    void OnCreate() override;

    /// Refills the entries on a new game day, unless the target has been reached.
    void InitTimes();
    void refreshLastBuyTime();
    /// The event's levels in turn, from the first at each start of the game.
    int GetLevelId();
    /// At the end of a level: if it is one of the event's, counts its crabs and uses an entry.
    void GetCatchedCrab(int levelId, const std::vector<int>& objects);

    int catchedCrab = 0;
    /// Entries left today: free, and for a video.
    std::vector<int> remainCatchedTimes;
    /// The sign-up for the prize draw was accepted.
    bool isFinishedCatchedCrab = false;
    int isFirstJoinCatchCrab = 0;
    int lastCatchedCrabs = 0;

private:
    void Members(SavedMembers& saved) override;
    void OnSignedUp();

    std::size_t m_playerClickIndex = 0;
};

}  // namespace tide
