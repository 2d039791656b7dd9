#include <gtest/gtest.h>

#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/render/camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_manager.h"

// The first two levels as the content makes them: their recipes, their grass, the real models of their finds in the
// level and in the bag, and the guides that point at them.
namespace tide {
namespace {

constexpr int kConchGroup = 100801;
constexpr int kDriftBottle = 1008924;

/// Drags the card that the guide's hole shows down out of the list and over the bag, at x metres from its middle.
void DragIntoTheBag(Player& player, float x) {
    const Vec2 card = GuideHole(player);
    player.Press(card);
    player.MoveTo(card + Vec2(0, -160), 0.2);
    player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(x, 0.6f, 0))), 0.3);
    player.Wait(0.2);
    player.Release();
    player.Wait(1.5);
}

/// Enters a level from the home, as its quick-begin does, and waits until it can be played.
void EnterFromHome(Player& player, int level) {
    LevelHelper::EnterLevel(level);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitFor("UIMain/BtnExit");
    player.Wait(2);
}

/// The model of the level's first object of that id, for the test to tap as a player would.
Ref<Node> ModelOf(int objectId) {
    for (const Ref<EntityPickupObject>& object : FsmManager::Instance()->GameWorld()->GetAllObjects()) {
        if (object->Avatar()->TabAvatar()->Id == objectId) return object->Avatar()->GameObj();
    }
    throw std::runtime_error("the level has no such object");
}

TEST(FirstLevels, AFreshSaveIsGuidedFromItsTwoConchesIntoTheBagAndHome) {
    Player player;
    StartGame(player);
    EXPECT_EQ(FollowGuideStep(player), 10101);  // Tap the conch in the open.
    EXPECT_EQ(FollowGuideStep(player), 10102);  // Cut the grass over the other one...
    EXPECT_EQ(FollowGuideStep(player), 10103);  // ... and tap it.

    // The all-clear banner ends the level in the bag stage, where both conches are dragged in and packed.
    EXPECT_EQ(AwaitGuideStep(player), 10104);
    DragIntoTheBag(player, -0.5f);
    EXPECT_EQ(AwaitGuideStep(player), 10105);
    DragIntoTheBag(player, 0.5f);
    EXPECT_EQ(FollowGuideStep(player), 10106);

    AwaitProcedure(player, Procedure::kMain);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(kConchGroup), 2);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
    player.Restart();
    StartGame(player);
    EXPECT_TRUE(FsmManager::Instance()->IsInHome()) << "the frontier is no longer the first level";
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
}

TEST(FirstLevels, TheSecondLevelsGuideCutsTapsClimbsAndTapsTwice) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1002)();
        Preferences::SetInt(NameOf(NewbieGuideType::SecondLevel), 0);
    }});
    AwaitProcedure(player, Procedure::kMain);
    // The home's guide leads through the chapter list into the level.
    EXPECT_EQ(FollowGuideStep(player), 201);
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);
    for (const int step : {10301, 10302, 10303, 10304, 10305}) EXPECT_EQ(FollowGuideStep(player), step);
    AwaitProcedure(player, Procedure::kPack);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::SecondLevel));
}

TEST(FirstLevels, TheBottleOfLevel1003LeadsToItsNoteAndTheNoteMarksAFind) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    EnterFromHome(player, 1003);
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(2);
    ASSERT_FALSE(FsmManager::Instance()->GameWorld()->targetObject);
    player.TapWhenReady(ModelOf(kDriftBottle));
    player.WaitFor("UISpecialEventWindow/FirstBtn", 10);
    EXPECT_TRUE(player.Sees("漂流瓶"));
    player.TapWhenReady("UISpecialEventWindow/FirstBtn");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("瓶中的纸条")) << "the first option chains to the note";
    player.TapWhenReady("UISpecialEventWindow/FirstBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UISpecialEventWindow/FirstBtn"));
    EXPECT_TRUE(FsmManager::Instance()->GameWorld()->targetObject) << "the map marks a find";
}

}  // namespace
}  // namespace tide
