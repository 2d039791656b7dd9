/*
 * Moves the player's frontier through the chapters and records which levels were packed and
 * passed. `IncreaseLevel` steps within a chapter and raises a flag at its end; `UnlockChapter`
 * then lowers the flag and opens the next chapter's first level. Changes mark the record dirty so
 * that they get saved.
 */
#include "data/levels/data_level.h"

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"
#include "hub/tasks/task_event.h"

namespace tide {

TIDE_RECORD(DataLevel, 4);

void DataLevel::Members(SavedMembers& saved) {
    saved("ChapterId", ChapterId);
    saved("LevelId", LevelId);
    saved("NeedUnlockNextChapter", NeedUnlockNextChapter);
    saved("ScanLevelIds", ScanLevelIds);
    saved("PassLevelTimes", PassLevelTimes);
}

void DataLevel::IncreaseLevel() {
    const int chapterId = LevelHelper::GetChapterId(LevelId);
    // Checked first, since `GetLastLevelId` throws for a chapter without a row.
    if (!CfgChapter::Has(chapterId)) {
        GameLog::Error(fmt::format("IncreaseLevelId(): there is no chapter {}", chapterId));
        return;
    }
    // With five levels in chapter 1, frontier 1004 becomes 1005; at 1005 it stays put and the flag
    // rises instead.
    if (LevelId >= LevelHelper::GetLastLevelId(chapterId)) {
        NeedUnlockNextChapter = true;
    } else {
        ++LevelId;
        ReportLevelUnlock(LevelId);
    }
    SetDirty();
}

void DataLevel::UnlockChapter(int chapterId) {
    // A second call for the same chapter finds the flag lowered, so no message goes out twice.
    if (!NeedUnlockNextChapter || chapterId != ChapterId + 1) return;
    ChapterId = chapterId;
    LevelId = LevelHelper::GetFirstLevelId(chapterId);
    NeedUnlockNextChapter = false;
    ReportLevelUnlock(LevelId);
    SetDirty();
    SendMessage(TaskEvent::UnlockChapter{.chapterID = chapterId});
}

void DataLevel::ReportLevelUnlock(int) const {
    SendMessage(PlayerEvent::LevelUnlock{});
}

bool DataLevel::ShowUnlockCost() {
    const Ref<DataLevel> level = GetData<DataLevel>();
    // Null after the last chapter, which makes the answer false.
    const CfgChapterTable* next = CfgChapter::TryFind(level->ChapterId + 1);
    return CfgChapter::Has(level->ChapterId) && next &&
           GetData<DataPlayer>()->GetMainCityLevel() >= next->NeedPlayerLevel && level->NeedUnlockNextChapter;
}

void DataLevel::ScanLevel(int levelId, const std::vector<int>&) {
    if (levelId <= 0) return;
    ScanLevelIds.push_back(levelId);
    SetDirty();
}

void DataLevel::AddLevelPassTimes(int level) {
    ++PassLevelTimes[level];
    SetDirty();
}

}  // namespace tide
