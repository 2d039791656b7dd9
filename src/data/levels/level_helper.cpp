#include "data/levels/level_helper.h"

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"

namespace tide::LevelHelper {
namespace {

constexpr int kNone = -1;

}  // namespace

int GetLevelNum(int chapterId) {
    return CfgChapter::Get(chapterId).NumLevel;
}

int GetLastLevelId(int chapterId) {
    return chapterId * kIdsPerChapter + GetLevelNum(chapterId);
}

int GetMaxChapterId() {
    return CfgChapter::Rows().empty() ? kNone : CfgChapter::Rows().back().Id;
}

int GetMaxLevelId() {
    return CfgChapter::Rows().empty() ? kNone : GetLastLevelId(GetMaxChapterId());
}

bool ChapterFinished(int chapterId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    return chapterId < frontier->ChapterId || (chapterId == frontier->ChapterId && frontier->NeedUnlockNextChapter);
}

bool ChapterUnlocked(int chapterId) {
    return GetData<DataLevel>()->ChapterId >= chapterId &&
           GetData<DataPlayer>()->GetMainCityLevel() >= CfgChapter::Get(chapterId).NeedPlayerLevel;
}

int GetChapterProgress(int chapterId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    if (chapterId < frontier->ChapterId) return GetLevelNum(chapterId);
    if (chapterId > frontier->ChapterId) return 0;
    return GetLevelSerial(LevelFinished(frontier->LevelId) ? frontier->LevelId : frontier->LevelId - 1);
}

bool LevelFinished(int levelId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    if (levelId < frontier->LevelId) return true;
    return frontier->NeedUnlockNextChapter && GetChapterId(levelId) == frontier->ChapterId &&
           levelId == GetLastLevelId(frontier->ChapterId);
}

bool LevelUnlocked(int levelId) {
    return GetData<DataLevel>()->LevelId >= levelId;
}

bool AllLevelCompleted() {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    return GetMaxChapterId() == frontier->ChapterId && frontier->NeedUnlockNextChapter;
}

}  // namespace tide::LevelHelper
