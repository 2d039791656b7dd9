/*
 * Keeps the weekend event's progress in step with the remote text: a later start date empties it,
 * a new day empties only the entry counts. `FinishActivity` feeds it at a level's end, adding
 * finds, using up an entry and moving on to the next level. The event's window reads the same
 * record and calls `UnlockReachedRewards` to turn the count into claimable lines. Listeners hear
 * of renewals through `UniversalEvent::Refresh`.
 */
#include "hub/weekend/data_universal_activity.h"

#include <algorithm>

#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "hub/weekend/ui_universal_activity.h"
#include "platform/lists.h"
#include "publisher/remote/remote_config_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr std::size_t kRewardLines = 4;

/// Null until the event's detail file has been read.
const RemoteConfigManager* RunningEvent() {
    const RemoteConfigManager* remote = RemoteConfigManager::Instance().Get();
    return remote && !remote->universalDetailInfo.empty() ? remote : nullptr;
}

}  // namespace

TIDE_RECORD(DataUniversalActivity, 12);

void DataUniversalActivity::OnCreate() {
    Events().AddListener<PlayerEvent::NewDay>(this, &DataUniversalActivity::InitTimes);
    Events().AddListener<RemoteConfigInit::InitFinish>(this, &DataUniversalActivity::CheckNewActivity);
}

void DataUniversalActivity::InitTimes() {
    // The counts are emptied before the message goes out, so a listener that redraws at once
    // already reads the new day's entries.
    if (IsFromEarlierDay()) ResetEntries();
    SetDirty();
    SendMessage(UniversalEvent::Refresh{});
}

void DataUniversalActivity::CheckNewActivity() {
    InitTimes();
    const RemoteConfigManager* event = RunningEvent();
    // Progress is tied to the start time: reading the same text again keeps it, and only a later
    // start empties it.
    if (event && lastActivityTime < event->universalStartDateTime) {
        collectedNum = levelIndex = 0;
        lastActivityTime = event->universalStartDateTime;
        // Needed even if `InitTimes` has just reset the entries, as a new event can begin on a day
        // that already has some used.
        ResetEntries();
        rewardState.assign(kRewardLines, kLocked);
        isFirstJoinActivity = isFinishAllTask = false;
        SetDirty();
    }
    // `InitTimes` sent its message before the progress was emptied; this one lets listeners read
    // the final state.
    SendMessage(UniversalEvent::Refresh{});
}

void DataUniversalActivity::FinishActivity(int levelId, const std::vector<int>& objects) {
    if (!TakeCurrentRow() || !Contains(cfgWeekendactivityTable->Level, levelId)) return;
    const auto counts = [this](int objectId) {
        return Contains(cfgWeekendactivityTable->TargetObject, CfgObject::Get(objectId).Group);
    };
    // Each find counts by its group, repeats included: groups 5, 5 and 8 against a target of 5 add
    // 2.
    collectedNum += static_cast<int>(std::ranges::count_if(objects, counts));
    // The counts go up towards the event's limits, free entries first. With limits {1, 2} they run
    // {0, 0}, {1, 0}, {1, 1}, {1, 2} and then stay.
    if (HasEntryLeft(0)) {
        ++remainActivityTimes[0];
    } else if (HasEntryLeft(1)) {
        ++remainActivityTimes[1];
    }
    IncreaseLevelIndex();
    refreshLastBuyTime();
}

// Goes round the row's levels: with three of them 0, 1, 2, then 0 again. Without a row it falls
// back to 0.
void DataUniversalActivity::IncreaseLevelIndex() {
    levelIndex =
        cfgWeekendactivityTable && levelIndex < std::ssize(cfgWeekendactivityTable->Level) - 1 ? levelIndex + 1 : 0;
    SetDirty();
}

void DataUniversalActivity::refreshLastBuyTime() {
    StampEntry();
    SetDirty();
}

void DataUniversalActivity::PopUpUniversalWindow() {
    constexpr UnlockType kFeature = UnlockType::UniversalActivity;
    if (!m_isFirstEnterGame || !RunningEvent() || !FsmManager::Instance()->IsInHome()) return;
    if (!UITools::GetUnlocked(kFeature) || !UITools::GetCanShow(kFeature)) return;
    // A free entry or an unclaimed prize is reason enough to open; an entry that costs a video is
    // not.
    if (!HasEntryLeft(0) && !Contains(rewardState, kClaimable)) return;
    UITools::OpenWindow<UIUniversalActivity>();
    // Cleared only once the window has been opened, so a call turned away above can succeed later
    // in the same run.
    m_isFirstEnterGame = false;
}

void DataUniversalActivity::UnlockReachedRewards(const CfgWeekendactivityTable& row) {
    // A record saved before its first event has no lines yet.
    if (rewardState.size() < kRewardLines) rewardState.resize(kRewardLines, kLocked);
    for (std::size_t i = 0; i < kRewardLines && i < row.ObjectNum.size(); ++i) {
        // Only locked lines change, so a claimed prize cannot become claimable again. With
        // thresholds {10, 20, 30, 40} and 25 finds, the first two lines open.
        if (rewardState[i] == kLocked && collectedNum >= row.ObjectNum[i]) rewardState[i] = kClaimable;
    }
    // Looks at the last threshold alone, so the row has to list them in rising order.
    if (!row.ObjectNum.empty() && collectedNum >= row.ObjectNum.back()) isFinishAllTask = true;
    SetDirty();
}

const CfgWeekendactivityTable* DataUniversalActivity::TakeCurrentRow() {
    // Also clears the kept pointer when the event is gone, so an old row is not used by mistake.
    cfgWeekendactivityTable = RunningEvent() ? CfgWeekendactivity::Find(RunningEvent()->universalID) : nullptr;
    return cfgWeekendactivityTable;
}

void DataUniversalActivity::Members(SavedMembers& saved) {
    saved("collectedNum", collectedNum);
    saved("lastActivityTime", lastActivityTime);
    saved("rewardState", rewardState);
    saved("levelIndex", levelIndex);
    StampMembers(saved);
    saved("LastSaleTime", LastSaleTime);
    saved("remainActivityTimes", remainActivityTimes);
    saved("remainSaleTimes", remainSaleTimes);
    saved("isFirstJoinActivity", isFirstJoinActivity);
    saved("isFinishAllTask", isFinishAllTask);
}

void DataUniversalActivity::ResetEntries() {
    // One zero for each kind of entry the text offers. Without an event the list is empty and
    // `HasEntryLeft` answers no.
    remainActivityTimes.assign(RunningEvent() ? RunningEvent()->universalJoinNums.size() : 0, 0);
    remainSaleTimes = 0;
}

bool DataUniversalActivity::HasEntryLeft(std::size_t kind) const {
    const RemoteConfigManager* event = RunningEvent();
    // Both lists are checked for length, since the saved counts may have been sized under a text
    // with other kinds of entry.
    return event && kind < remainActivityTimes.size() && kind < event->universalJoinNums.size() &&
           remainActivityTimes[kind] < event->universalJoinNums[kind];
}

}  // namespace tide
