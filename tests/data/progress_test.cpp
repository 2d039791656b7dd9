/*
 * Moves the level frontier forward and checks what counts as finished, unlocked and shown around
 * it. Levels advance one by one within a chapter, a separate call crosses into the next chapter,
 * and player level can still hold that chapter back. The later tests set the frontier directly to
 * reach the island's end and the levels where a feature appears.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "hub/tasks/task_event.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using namespace LevelHelper;

TEST(ProgressTest, TheFrontierWaitsAtAChaptersEnd) {
    StartRules();
    const Ref<DataLevel> level = GetData<DataLevel>();
    const Heard<PlayerEvent::LevelUnlock> unlocks;
    const Heard<TaskEvent::UnlockChapter> chapters;
    // Asked for before chapter 1 is done, this has no effect: the steps below still run through
    // chapter 1.
    level->UnlockChapter(2);
    for (int i = 0; i < 7; ++i) level->IncreaseLevel();
    EXPECT_EQ(level->LevelId, 1008);
    EXPECT_TRUE(LevelFinished(1007) && LevelUnlocked(1008));
    EXPECT_FALSE(LevelFinished(1008) || LevelUnlocked(2001) || ChapterFinished(1));
    EXPECT_EQ(GetChapterProgress(1), 7);

    // The eighth step finishes level 1008 without moving the frontier, so no further unlock is
    // announced and progress goes from 7 to 8.
    level->IncreaseLevel();
    EXPECT_EQ(level->LevelId, 1008);
    EXPECT_EQ(unlocks.Count(), 7);
    EXPECT_TRUE(LevelFinished(1008) && ChapterFinished(1));
    EXPECT_EQ(GetChapterProgress(1), 8);
    EXPECT_FALSE(DataLevel::ShowUnlockCost() || AllLevelCompleted());

    // Skipping over chapter 2 is refused and sends no event.
    level->UnlockChapter(3);
    EXPECT_EQ(chapters.Count(), 0);
    level->UnlockChapter(2);
    EXPECT_EQ(level->LevelId, 2001);
    EXPECT_EQ(chapters.Last().chapterID, 2);
    EXPECT_EQ(std::vector({GetChapterProgress(1), GetChapterProgress(2), GetChapterProgress(3)}),
              std::vector({8, 0, 0}));
    // The frontier may stand in a chapter that still counts as locked, since the player's level is
    // a condition of its own.
    EXPECT_FALSE(ChapterUnlocked(2)) << "It needs player level 3";
    GetData<DataPlayer>()->AddExp(90);
    EXPECT_TRUE(ChapterUnlocked(2));
}

TEST(ProgressTest, TheEndOfTheIslandAndBeyond) {
    StartRules();
    const Ref<DataLevel> level = GetData<DataLevel>();
    GetData<DataPlayer>()->AddExp(100000);
    // With the player's level high enough, this flag alone brings up the unlock cost. At the last
    // level the cost is hidden even though the flag is still set.
    level->NeedUnlockNextChapter = true;
    EXPECT_TRUE(DataLevel::ShowUnlockCost());
    level->ChapterId = GetMaxChapterId();
    level->LevelId = GetMaxLevelId();
    EXPECT_EQ(level->LevelId, 5008);
    EXPECT_TRUE(AllLevelCompleted());
    EXPECT_FALSE(DataLevel::ShowUnlockCost());

    // Lies beyond the last level, 5008. The step leaves the id as it is and logs one error.
    level->LevelId = 9001;
    level->IncreaseLevel();
    EXPECT_EQ(level->LevelId, 9001);
    EXPECT_EQ(TakeErrors("IncreaseLevelId(): "), 1);
}

TEST(ProgressTest, FeaturesShowAndOpenWithTheFrontier) {
    StartRules();
    // The feature is shown one level before it opens: nothing at 1002, shown but locked at 1003,
    // open at 1004.
    for (const auto& [levelId, shown, open] :
         {std::tuple{1002, false, false}, {1003, true, false}, {1004, true, true}}) {
        GetData<DataLevel>()->LevelId = levelId;
        EXPECT_EQ(UITools::GetCanShow(UnlockType::Task), shown) << levelId;
        EXPECT_EQ(UITools::GetUnlocked(UnlockType::Task), open) << levelId;
    }
    // None stands for having no condition: shown, open, and with neither hint nor lock text.
    EXPECT_TRUE(UITools::GetUnlocked(UnlockType::None) && UITools::GetCanShow(UnlockType::None));
    EXPECT_FALSE(UITools::IsUnlockedHintNeeded(UnlockType::None));
    EXPECT_EQ(UITools::GetLockTips(UnlockType::None), "");
}

}  // namespace
}  // namespace tide
