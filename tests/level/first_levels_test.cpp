#include <gtest/gtest.h>

#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/render/camera.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_manager.h"

// The first two levels as the content makes them: their recipes, their grass, the real models of their finds in the
// level and in the bag, and the guides that point at them.
namespace tide {
namespace {

constexpr int kConchGroup = 100801;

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
    StartGame(player);
    // As the home's quick-begin does.
    LevelHelper::EnterLevel(1002);
    AwaitProcedure(player, Procedure::kTown);
    for (const int step : {10301, 10302, 10303, 10304, 10305}) EXPECT_EQ(FollowGuideStep(player), step);
    AwaitProcedure(player, Procedure::kPack);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::SecondLevel));
}

}  // namespace
}  // namespace tide
