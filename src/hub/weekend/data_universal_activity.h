#pragma once

#include <vector>

#include "data/save/data_base.h"
#include "hub/event_entry_stamp.h"

namespace tide {

struct CfgWeekendactivityTable;

namespace UniversalEvent {

/// The day's entries may have changed, or a new event has begun.
struct Refresh {};

}  // namespace UniversalEvent

/// The saved progress of the weekend event that the publisher's remote text names. It starts afresh with each new one.
class DataUniversalActivity final : public DataBase, public EventEntryStamp {
public:
    static constexpr int kLocked = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_UniversalActivity"; }
    void OnCreate() override;

    void InitTimes();
    void CheckNewActivity();
    /// At the end of a level: if it is one of the event's, counts its finds and uses an entry.
    void FinishActivity(int levelId, const std::vector<int>& objects);
    void IncreaseLevelIndex();
    void refreshLastBuyTime();
    /// Opens the event's window at home, once in a run, if there is something to do in it.
    void PopUpUniversalWindow();

    /// The lines whose threshold the count has reached become claimable; claimed ones stay claimed.
    void UnlockReachedRewards(const CfgWeekendactivityTable& row);
    /// Whether today's entries of a kind are not used up: 0 for the free ones, 1 for those with a video. Never while
    /// the event's text is missing.
    bool HasEntryLeft(std::size_t kind) const;
    /// The row of the event that the remote text names, which is also kept in `cfgWeekendactivityTable`. Null while
    /// there is no text or no such row.
    const CfgWeekendactivityTable* TakeCurrentRow();

    int collectedNum = 0;
    /// The start of the event that this progress belongs to.
    DateTime lastActivityTime;
    /// Of each of the four reward lines.
    std::vector<int> rewardState;
    int levelIndex = 0;
    int LastSaleTime = 0;
    /// Entries used today: free, and for a video.
    std::vector<int> remainActivityTimes;
    int remainSaleTimes = 0;
    bool isFirstJoinActivity = false;
    bool isFinishAllTask = false;

    /// The event's row, once its window has been opened or one of its levels played.
    const CfgWeekendactivityTable* cfgWeekendactivityTable = nullptr;

private:
    void Members(SavedMembers& saved) override;
    void ResetEntries();

    bool m_isFirstEnterGame = true;
};

}  // namespace tide
