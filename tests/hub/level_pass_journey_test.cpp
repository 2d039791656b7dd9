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
#include "support/videos.h"
#include "ui/ui_tools.h"

// What the home gives for passing a level, played through: an entry that opens, a task that is done.
namespace tide {
namespace {

/// Whether the object is wanted by one of the level's tasks.
bool ForATask(const GameWorld& world, const EntityPickupObject& object) {
    const int id = object.Avatar()->TabAvatar()->Id;
    return std::ranges::any_of(world.taskInfos, [&](const TaskInfo& task) {
        return std::ranges::find(task.ObjectIds, id) != task.ObjectIds.end();
    });
}

/// Walks room by room with the HUD's arrows.
void WalkTo(Player& player, const GameWorld& world, RoomPos room) {
    while (world.currentGridPos != room) {
        const RoomPos from = world.currentGridPos;
        const char* arrow = room.x > from.x   ? "BtnRight"
                            : room.x < from.x ? "BtnLeft"
                            : room.y > from.y ? "BtnUp"
                                              : "BtnDown";
        player.TapWhenReady(arrow);
        player.WaitUntil([&] { return world.currentGridPos != from && !world.IsMoving; }, "the walk");
    }
}

/// Picks every find that a task of the level wants, room by room, then packs in the bag stage.
void PassTheLevel(Player& player) {
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    player.WaitUntil([&] { return world && world->Initialized; }, "the level");
    player.WaitFor("UIMain/BtnExit");
    player.Wait(1);
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    std::vector<Ref<EntityPickupObject>> wanted;
    for (const Ref<EntityPickupObject>& object : world->sceneObjects) {
        if (ForATask(*world, *object)) wanted.push_back(object);
    }
    for (const Ref<EntityPickupObject>& object : wanted) {
        WalkTo(player, *world, object->Room());
        const int before = pickUps.Count();
        player.TapWhenReady(object->Avatar()->GameObj());
        // A find may first be told about, until the player closes its description.
        player.WaitUntil([&] { return pickUps.Count() > before || player.CanTap("OK"); }, "the pick-up");
        if (pickUps.Count() == before) player.TapWhenReady("OK");
        player.WaitUntil([&] { return pickUps.Count() > before; }, "the pick-up");
        player.Wait(1.5);
    }
    if (FsmManager::Instance()->CurrentNodeName() == Procedure::kTown) {
        player.TapWhenReady("BtnExit");
        player.TapWhenReady("BtnDlgOK");
    }
    AwaitProcedure(player, Procedure::kPack);
    player.WaitFor("UIBag/BtnPack");
    player.Wait(0.5);
    if (player.IsShown("UIBag/BtnADPack")) {
        // The video takes everything along.
        player.Tap("UIBag/BtnADPack");
        WatchVideo(player);
        return;
    }
    // Before the video pack opens, a find is carried into the bag by hand, and the bag is packed.
    const std::string card = Format("SeafoodContent/Card {0}", BagManager::GetObjectList().finds.at(0).ObjectId);
    const Vec2 from = Target(card).ShownPoint();
    player.Press(card);
    player.MoveTo(from + Vec2(0, -160), 0.2);
    player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(0, 0.6f, 0))), 0.3);
    player.Wait(0.2);
    player.Release();
    player.Wait(1);
    player.TapWhenReady("UIBag/BtnPack");
}

TEST(UnlockJourney, ALockedEntryTellsWhenThenPassingItsLevelAnnouncesItOnceAndItOpens) {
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
    const CfgTaskTable first = *tasks->GetConfig();
    EXPECT_FALSE(player.IsShown("UIHome/GoTaskFinishEffect"));
    player.Tap("UIHome/EntryTask");
    player.TapWhenReady("UITask/BtnJump");
    player.WaitFor("UISelectChapter");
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
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":0,"Exp":90})");
    }});
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    PassTheLevel(player);
    AwaitHome(player);
    EXPECT_TRUE(GetData<DataLevel>()->NeedUnlockNextChapter);
    ASSERT_LT(GetData<DataPlayer>()->Coins, CfgChapter::Get(2).UnlockItemNum);

    player.TapWhenReady("UIHome/BtnQuickBegin");
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UIADUnlockChapter");
    EXPECT_TRUE(player.IsShown("UnlockChapterGetCoin"));
    EXPECT_TRUE(GetData<DataLevel>()->NeedUnlockNextChapter);
}

}  // namespace
}  // namespace tide
