/*
 * Plays whole levels from the home and back, and checks what passing one changes there. Each test
 * starts at a prepared level, enters it through a button, passes it and returns to the main
 * procedure, where the new state has to show without help from the test. The three cases end in an
 * unlocked shop, a claimed task with the next one behind it, and a chapter that cannot be paid for
 * yet.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "hub/tasks/task_manager.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// What the home gives for passing a level, played through: an entry that opens, a task that is done.
namespace tide {
namespace {

TEST(UnlockJourney, ALockedEntryTellsWhenThenPassingItsLevelAnnouncesItOnceAndItOpens) {
    // Level 2005 is one short of the sixth level named in the hint, so a single pass opens the
    // entry.
    Player player({.prepareSave = SaveAtLevel(2005)});
    AwaitHome(player);
    player.Tap("UIHome/EntryGrocery");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("到达椰林湾第6关后开放"));
    EXPECT_FALSE(UITools::GetWindow("UISeatoolShop"));

    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    PassTheLevel(player);
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 2006);

    player.WaitFor("UIFunctionUnlock/name");
    EXPECT_EQ(player.TextOf("UIFunctionUnlock/name"), "工具铺");
    player.TapWhenReady("UIFunctionUnlock/bg");
    player.WaitFor("UIIconFly/icon");
    Vec2 last{};
    // Notes the icon's place at each look until it is hidden, so last keeps the final spot of the
    // flight, which has to be within 20 of the grocery entry. Waiting for the icon first matters:
    // with none shown yet, this would end at once with last at zero.
    player.WaitUntil([&] {
        if (!player.IsShown("UIIconFly/icon")) return true;
        last = ScreenPosition(*player.Find("UIIconFly/icon"));
        return false;
    });
    EXPECT_LT(glm::distance(last, ScreenPosition(*player.Find("UIHome/EntryGrocery"))), 20);
    EXPECT_FALSE(player.IsShown("UIFunctionUnlock"));
    player.TapWhenReady("UIHome/EntryGrocery");
    player.WaitFor("UISeatoolShop");

    player.Restart();
    AwaitHome(player);
    player.Wait(2);
    EXPECT_FALSE(UITools::GetWindow("UIFunctionUnlock"));
    EXPECT_FALSE(player.IsShown("UIHome/EntryGroceryLock"));
}

TEST(TaskJourney, TheTaskJumpsToItsLevelWhosePassFinishesItAndTheClaimShowsTheNext) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    const Ref<TaskManager> tasks = TaskManager::Instance();
    // A copy, since GetConfig names the next task after the claim.
    const CfgTaskTable first = *tasks->GetConfig();
    EXPECT_FALSE(player.IsShown("UIHome/GoTaskFinishEffect"));
    player.Tap("UIHome/EntryTask");
    player.TapWhenReady("UITask/BtnJump");
    player.WaitFor("UISelectChapter");
    // Cells count from 0, so level 1004, the fourth, is CellLevel 3.
    player.TapWhenReady("CellLevel 3/BtnGo");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 1004);
    PassTheLevel(player);
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/GoTaskFinishEffect"));

    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Tap("UIHome/EntryTask");
    player.TapWhenReady("UITask/BtnClaim");
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + first.Rewards.at(0).Num);
    player.WaitFor("UICoinReward/Coin1");
    player.Wait(2);
    EXPECT_EQ(player.TextOf("UIHome/txtCoin"), std::to_string(coins + first.Rewards.at(0).Num));
    EXPECT_NE(tasks->GetConfig()->Id, first.Id);
    EXPECT_TRUE(player.Sees(tasks->GetContent()));
}

TEST(ChapterEndJourney, PassingAChaptersLastLevelWithoutTheCoinsOffersThemForVideos) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1008)();
        // Written after SaveAtLevel has run, so it replaces whatever player record that left: no
        // coins to start with.
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":0,"Exp":90})");
    }});
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    PassTheLevel(player);
    AwaitHome(player);
    EXPECT_TRUE(GetData<DataLevel>()->NeedUnlockNextChapter);
    // The pass itself may pay coins, so the shortage is checked before the window that depends on
    // it.
    ASSERT_LT(GetData<DataPlayer>()->Coins, CfgChapter::Get(2).UnlockItemNum);

    player.TapWhenReady("UIHome/BtnQuickBegin");
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UIADUnlockChapter");
    EXPECT_TRUE(player.IsShown("UnlockChapterGetCoin"));
    // Being offered videos unlocks nothing yet; the flag must still be waiting.
    EXPECT_TRUE(GetData<DataLevel>()->NeedUnlockNextChapter);
}

}  // namespace
}  // namespace tide
