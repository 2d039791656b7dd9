/*
 * Keeps the crab event's progress in the save and decides when its entries are refilled. Entering
 * a level stamps the time and takes the next level id; the end of that level adds the crabs and
 * uses up the entry. The stamp decides whether a new game day refills the entries. Changes are
 * announced by messages, which the event's window answers by reading the record again.
 */
#include "hub/crab/data_catch_crab.h"

#include <algorithm>

#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"
#include "hub/crab/catch_crab_event.h"
#include "platform/format.h"
#include "platform/lists.h"

namespace tide {

TIDE_RECORD(DataCatchCrab, 9);

const CfgActivityTable& DataCatchCrab::Row() {
    return CfgActivity::Get(1);
}

void DataCatchCrab::OnCreate() {
    if (remainCatchedTimes.empty()) {
        remainCatchedTimes = Row().ActivityNum;
        SetDirty();
    }
    InitTimes();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataCatchCrab::InitTimes);
    // Heard here rather than in the event's window, which the player may have closed before the reply.
    Events().AddListener<CatchCrabEvent::SuccessSendPhoneNumber>(this, &DataCatchCrab::OnSignedUp);
}

void DataCatchCrab::InitTimes() {
    // With no entry made yet the stamp is 0, which also counts as an earlier day.
    if (!IsFromEarlierDay()) return;
    if (catchedCrab < Row().TargetNum) {
        remainCatchedTimes = Row().ActivityNum;
        SetDirty();
    }
    SendMessage(CatchCrabEvent::CrabRedPoint{});
    SendMessage(CatchCrabEvent::CrabButtonAnim{});
}

void DataCatchCrab::refreshLastBuyTime() {
    StampEntry();
    SetDirty();
}

int DataCatchCrab::GetLevelId() {
    const int levelId = Row().ActivityPara.at(m_playerClickIndex);
    // With three levels the index runs 0, 1, 2, 0. It is not saved, so each call moves the turn
    // on.
    m_playerClickIndex = (m_playerClickIndex + 1) % Row().ActivityPara.size();
    return levelId;
}

void DataCatchCrab::GetCatchedCrab(int levelId, const std::vector<int>& objects) {
    if (!Contains(Row().ActivityPara, levelId)) return;
    const auto isCrab = [](int objectId) { return Contains(Row().Target, CfgObject::Get(objectId).Group); };
    lastCatchedCrabs = static_cast<int>(std::ranges::count_if(objects, isCrab));
    catchedCrab += lastCatchedCrabs;
    // The entry is used here, at the level's end: {1, 2} becomes {0, 2}, then {0, 1}.
    UseOneEntry(remainCatchedTimes);
    // Reaching the target ends the entries for good, since InitTimes refills only below it.
    if (catchedCrab >= Row().TargetNum) remainCatchedTimes = {0, 0};
    SetDirty();
    SendMessage(CatchCrabEvent::CrabButtonAnim{});
    GameLog::Log(Format("catched crab nums : {0}", catchedCrab));
}

void DataCatchCrab::Members(SavedMembers& saved) {
    saved("catchedCrab", catchedCrab);
    saved("remainCatchedTimes", remainCatchedTimes);
    saved("isFinishedCatchedCrab", isFinishedCatchedCrab);
    saved("isFirstJoinCatchCrab", isFirstJoinCatchCrab);
    StampMembers(saved);
}

void DataCatchCrab::OnSignedUp() {
    isFinishedCatchedCrab = true;
    SetDirty();
}

}  // namespace tide
