#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The HUD in a real level, entered from home.

class InALevel : public testing::Test {
protected:
    void Enter(int levelId) {
        StartGame(player);
        GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
        FsmManager::Instance()->Transition(Procedure::kTown);
        AwaitProcedure(player, Procedure::kTown);
        player.WaitUntil([&] { return Hud() && Hud()->IsInitFinished() && !player.IsShown("UIMain/Mask"); }, "the HUD");
    }

    static Ref<UIMain> Hud() { return UITools::GetWindow<UIMain>(); }
    static Ref<GameWorld> World() { return FsmManager::Instance()->GameWorld(); }

    /// The model of the first level's first find, which no grass covers.
    static Ref<Node> FirstFind() { return World()->GetSceneObjByEventPoolID(10101)->Avatar()->GameObj(); }

    Player player{{.prepareSave = SaveAtLevel(1008)}};
};

TEST_F(InALevel, TheExitsCancelStaysAndItsOkGoesHomeThroughTheLoadingCover) {
    Enter(1003);
    const Heard<BattleEvent::UI2BattleBattleOver> ends;
    player.Tap("BtnExit");
    player.TapWhenReady("BtnDlgCancel");
    player.Wait(1);
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kTown);
    EXPECT_TRUE(player.CanTap("BtnExit"));

    player.Tap("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    player.WaitFor("UILoading");
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_FALSE(player.IsShown("UIMain"));
    EXPECT_EQ(ends.Count(), 0) << "Nothing was found, so the run is not ended through the world";
}

TEST_F(InALevel, WithoutPowerATapAsksForAVideoThatRefillsTheCellsAndThenTheTapWorks) {
    Enter(1001);
    const Heard<BattleEvent::Battle2UIPerformState> performances;
    SendMessage(BattleEvent::UI2BattleRestorePower{.Value = -100000});
    player.Wait(0.6);
    EXPECT_EQ(Hud()->GetPower(), 0);
    EXPECT_TRUE(player.IsShown("BtnAdd"));

    player.Tap(FirstFind());
    player.TapWhenReady("BtnPowerOK");
    WatchVideo(player);
    player.Wait(0.6);
    EXPECT_EQ(Hud()->GetPower(), CfgLevel::Get(1001).PowerNum);
    EXPECT_FALSE(player.IsShown("BtnAdd"));
    EXPECT_EQ(performances.Count(), 0);

    player.Tap(FirstFind());
    player.WaitUntil([&] { return performances.Count() > 0; }, "the pick-up");
}

TEST_F(InALevel, TheMagnifiersVideoPointsTheHandAtATaskObjectAndItsPickUpClearsIt) {
    Enter(1003);
    player.Tap("BtnSearch");
    player.TapWhenReady("BtnAdDlgOK");
    WatchVideo(player);
    player.Wait(0.3);
    ASSERT_TRUE(player.IsShown("HandTemplate"));
    const Ref<EntityPickupObject> marked = World()->targetObject;
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->Room(), World()->currentGridPos);

    player.Tap(marked->Avatar()->GameObj());
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    EXPECT_FALSE(World()->targetObject);
}

}  // namespace
}  // namespace tide
