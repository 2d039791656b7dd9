/*
 * Runs the GM panel's commands and the console's pages directly, without any screen. A command
 * takes the raw text of the input field, so the tests pass strings and then read the player, level
 * or runtime data it changes. Where a command should announce something, a Heard listener is set
 * up before the call and counts the events. The console tests need no more than the framework and
 * watch the shared clock and the log.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "devtools/console/console_pages.h"
#include "devtools/ui_gm.h"
#include "platform/clock.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"

// The GM panel's commands and the console's clocks, over the game's rules.
namespace tide {
namespace {

TEST(GMCommands, CurrenciesFollowTheSignOfTheInputAndIgnoreWhatIsNotANumber) {
    StartRules();
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    player->Coins = 100;
    player->Diamond = 0;
    const std::int64_t exp = player->Exp;
    GMCommands::AddCoin("-50");
    EXPECT_EQ(player->Coins, 50);
    // Taking 80 from 50 would go below zero, so the whole amount is refused rather than cut down
    // to what is there.
    GMCommands::AddCoin("-80");
    EXPECT_EQ(player->Coins, 50);
    // The text must be a number from end to end: "12a" does not pass as 12, nor "1.5" as 1. A
    // leading plus is accepted below.
    for (const char* nothing : {"", "0", "12a", "1.5"}) GMCommands::AddCoin(nothing);
    EXPECT_EQ(player->Coins, 50);
    GMCommands::AddCoin("+25");
    EXPECT_EQ(player->Coins, 75);
    // Negative amounts of these two add their size: kept as the panel always did.
    GMCommands::AddDiamond("-50");
    EXPECT_EQ(player->Diamond, 50);
    GMCommands::AddExp("-5");
    EXPECT_EQ(player->Exp, exp + 5);
}

TEST(GMCommands, AnItemNeedsBothItsIdAndItsAmount) {
    StartRules();
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const int before = player->GetItem(1005);
    // Exactly two numbers are needed; a third part spoils the command instead of being ignored.
    for (const char* nothing : {"1005", "1005,x", "a,3", "1005,3,1"}) GMCommands::GetItem(nothing);
    EXPECT_EQ(player->GetItem(1005), before);
    GMCommands::GetItem("1005,3");
    EXPECT_EQ(player->GetItem(1005), before + 3);
}

TEST(GMCommands, TheLastLevelOfAChapterAndNothingForAChapterWithoutARow) {
    StartRules();
    const Ref<DataLevel> level = GetData<DataLevel>();
    const Heard<PlayerEvent::LevelUnlock> unlocked;
    GMCommands::MaxLevel("2");
    EXPECT_EQ(level->ChapterId, 2);
    // Level ids are the chapter times 1000 plus the level's number, so the last one of chapter 2
    // is 2000 plus its level count.
    EXPECT_EQ(level->LevelId, 2000 + CfgChapter::Get(2).NumLevel);
    EXPECT_EQ(unlocked.Count(), 1);
    for (const char* nothing : {"99", "-1", "two"}) GMCommands::MaxLevel(nothing);
    EXPECT_EQ(level->ChapterId, 2);
    EXPECT_EQ(level->LevelId, 2000 + CfgChapter::Get(2).NumLevel);
    // Still one: a refused chapter must not announce an unlock either.
    EXPECT_EQ(unlocked.Count(), 1);
    GMCommands::MaxLevel("");
    int last = 1;
    // Empty input means the last chapter. The greatest id is searched for, so the test does not
    // depend on the order of the rows.
    for (const CfgChapterTable& row : CfgChapter::Rows()) last = std::max(last, row.Id);
    EXPECT_EQ(level->ChapterId, last);
}

TEST(GMCommands, ANewDayComesOnceAndKeepsTheRefreshHour) {
    StartRules();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    const DateTime before = runtime->LastRefreshTime;
    const Heard<PlayerEvent::NewDay> newDays;
    GMCommands::NewDay();
    // Five seconds pass so that a day announced again and again would be counted more than once.
    StepSeconds(5);
    EXPECT_EQ(newDays.Count(), 1);
    EXPECT_EQ(runtime->LastRefreshTime, before);
}

TEST(ConsolePages, TheTimeScaleStaysWithinItsTenLevels) {
    StartFramework();
    ApplicationWindow page;
    // Level 5 is normal speed. Lower levels slow the game down to a standstill at 0, higher ones
    // speed it up to 5 at level 9. Levels outside are held to the ends: 12 acts as 9 and -3 as 0.
    const std::pair<int, float> cases[] = {{5, 1}, {0, 0}, {4, 0.8f}, {6, 2}, {9, 5}, {12, 5}, {-3, 0}};
    for (const auto& [level, scale] : cases) {
        page.SetTimeScale(level);
        EXPECT_FLOAT_EQ(Clock::TimeScale(), scale) << level;
    }
    // The last case stopped the clock, which is shared, so it is set running at normal speed
    // again.
    page.SetTimeScale(5);
    // The odd second is dropped; the smallest unit shown is the minute.
    EXPECT_EQ(ApplicationWindow::GetElapseTime(86400 + 3600 + 60 + 1), "1天1小时1分");
}

TEST(ConsolePages, TheLogKeepsTheLastFiveHundredLines) {
    StartFramework();
    GameLogWindow page;
    for (int line = 0; line < 501; ++line) Log::Info("line {}", line);
    ASSERT_EQ(page.Logs().size(), 500);
    EXPECT_EQ(page.Logs().front()->Log, "line 1");
    EXPECT_EQ(page.Logs().back()->Log, "line 500");
    // The dropped line went back to its pool, emptied.
    EXPECT_EQ(ReferencePool::GetCollector(typeid(GameLogWindow::LogWrapper)).Count(), 1);
}

}  // namespace
}  // namespace tide
