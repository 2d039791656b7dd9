/*
 * Drives the HUD's buttons, dialogs and marks in real levels and checks both what is on screen and
 * what the world holds. The fixture's tests call Enter first, which opens a level directly through
 * the runtime data and the town procedure and returns once the HUD takes taps. From there a test
 * taps as a player would, sends a battle message where it needs a state quickly, such as empty
 * cells, and counts events through listeners. The last test builds its own players instead,
 * because it needs the game with and without the developer tools.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "devtools/show_fps.h"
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
        // Nothing else here names the level to the town procedure, so the table is set before the
        // transition.
        GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
        FsmManager::Instance()->Transition(Procedure::kTown);
        AwaitProcedure(player, Procedure::kTown);
        // The window is checked for null first, as it may not be open yet. The mask must be gone
        // as well, or a tap could land on it instead of a button.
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
    // The button can be tapped again, so the cancelled dialog no longer covers it.
    EXPECT_TRUE(player.CanTap("BtnExit"));

    player.Tap("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    // Awaited before the home procedure, because the cover belongs to the way there and could be
    // missed afterwards.
    player.WaitFor("UILoading");
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_FALSE(player.IsShown("UIMain"));
    EXPECT_EQ(ends.Count(), 0) << "Nothing was found, so the run is not ended through the world";
    player.Wait(2);
    EXPECT_TRUE(Hears("bgm_town")) << "the home's music follows the level's";
}

TEST_F(InALevel, WithoutPowerATapAsksForAVideoThatRefillsTheCellsAndThenTheTapWorks) {
    Enter(1001);
    const Heard<BattleEvent::Battle2UIPerformState> performances;
    // A negative restore drains the cells. The amount is far larger than what the level gives, and
    // the power is expected to stop at 0 rather than go below.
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
    // The tap made without power is not carried out later by the refill; the find has to be tapped
    // again.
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
    // Keeps hold of the object, since the world lets go of its mark once the find is picked up.
    const Ref<EntityPickupObject> marked = World()->targetObject;
    ASSERT_TRUE(marked);
    // The hand shows only for a mark in the player's own room; for one elsewhere a bubble shows
    // the way, as the test in level 1004 checks.
    EXPECT_EQ(marked->Room(), World()->currentGridPos);

    player.Tap(marked->Avatar()->GameObj());
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    EXPECT_FALSE(World()->targetObject);
}

TEST_F(InALevel, InLevel2004ClosingThePowerDialogPointsAtTheWayOutOnceOnly) {
    Enter(2004);
    SendMessage(BattleEvent::UI2BattleRestorePower{.Value = -100000});
    player.Wait(0.6);
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        player.TapWhenReady("BtnAdd");
        player.TapWhenReady("BtnPowerClose");
        player.Wait(0.3);
        // The first closing shows the bubble and the second does not, though the cells are still
        // empty.
        EXPECT_EQ(player.IsShown("BubbleExit2"), firstTime);
        // Puts the bubble away, so that one seen in the second pass could only be a new one.
        player.Tap("TaskBan");
        EXPECT_FALSE(player.IsShown("BubbleExit2"));
    }
}

/// Whether the object is wanted by one of the level's tasks.
bool ForATask(const GameWorld& world, const EntityPickupObject& object) {
    const int id = object.Avatar()->TabAvatar()->Id;
    return std::ranges::any_of(world.taskInfos, [&](const TaskInfo& task) {
        return std::ranges::find(task.ObjectIds, id) != task.ObjectIds.end();
    });
}

TEST_F(InALevel, TheMagnifiersBubbleLeadsToATaskObjectInAnotherRoomAndItsHandAwaitsThere) {
    Enter(1004);
    const Ref<GameWorld> world = World();
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    // Take every task object of the start room, so that the nearest one left lies elsewhere.
    for (bool found = true; found;) {
        // Each pass takes one object at most and then starts over, because a pick-up may change
        // the list that the inner loop walks through. With two task objects in the room there are
        // three passes, the last of which finds nothing and ends the search.
        found = false;
        for (const Ref<EntityPickupObject>& object : world->sceneObjects) {
            if (object->Room() != world->currentGridPos || !object->Root()->IsActiveInTree()) continue;
            if (!ForATask(*world, *object)) continue;
            // The listener counts all pick-ups so far, so each wait compares with the count before
            // its own tap.
            const int before = pickUps.Count();
            player.TapWhenReady(object->Avatar()->GameObj());
            player.WaitUntil([&] { return pickUps.Count() > before; }, "a pick-up");
            player.Wait(1);
            found = true;
            break;
        }
    }

    player.Tap("BtnSearch");
    player.TapWhenReady("BtnAdDlgOK");
    WatchVideo(player);
    player.Wait(0.3);
    const Ref<EntityPickupObject> marked = world->targetObject;
    ASSERT_TRUE(marked);
    const RoomPos start = world->currentGridPos;
    // The rest of the test depends on a mark in another room, so it stops here if the start room
    // still held one.
    ASSERT_NE(marked->Room(), start);
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    // Sideways comes before up and down: from (0, 0) a mark in (2, 1) expects BubbleRight, not
    // BubbleUp.
    const char* bubble = marked->Room().x > start.x   ? "BubbleRight"
                         : marked->Room().x < start.x ? "BubbleLeft"
                         : marked->Room().y > start.y ? "BubbleUp"
                                                      : "BubbleDown";
    EXPECT_TRUE(player.IsShown(bubble)) << bubble;

    // Walks in the same order as the bubble points: from (0, 0) to (2, 1) it goes right, right,
    // up. The rooms on that route must be open to each other.
    while (world->currentGridPos != marked->Room()) {
        const RoomPos from = world->currentGridPos, to = marked->Room();
        const char* arrow = to.x > from.x   ? "BtnRight"
                            : to.x < from.x ? "BtnLeft"
                            : to.y > from.y ? "BtnUp"
                                            : "BtnDown";
        player.TapWhenReady(arrow);
        player.WaitUntil([&] { return world->currentGridPos != from && !world->IsMoving; }, "the walk");
    }
    player.Wait(0.3);
    EXPECT_TRUE(player.IsShown("HandTemplate"));
    player.TapWhenReady(marked->Avatar()->GameObj());
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("HandTemplate"));
    EXPECT_FALSE(world->targetObject);
}

// A developer's switch: the whole HUD fades out with the frame rate, and the same spot brings both back. Without the
// developer tools the switch is not there.
TEST(HudSwitch, HidesTheHudWithTheFrameRateInADevelopersGameOnly) {
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "a developer's game" : "a player's game");
        // A new player for each pass, as the developer mode is given when the game is set up.
        Player player({.developerMode = developer, .prepareSave = SaveAtLevel(1008)});
        StartGame(player);
        WalkIntoLevel(player, 1003);
        player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the HUD");
        if (!developer) {
            EXPECT_FALSE(player.IsShown("UIMain/HideUI"));
            continue;
        }
        // Kept as a point on the screen, because the switch fades out with the HUD and could not
        // be found by name for the second tap.
        const Vec2 spot = Target("UIMain/HideUI").ShownPoint();
        player.Tap(spot);
        // Time for the fade to finish; the same wait follows the tap that brings the HUD back.
        player.Wait(0.6);
        EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "faded out";
        EXPECT_FALSE(player.IsShown("UIMain/HideUI"));
        EXPECT_FALSE(player.Sees("FPS:"));

        player.Tap(spot);
        player.Wait(0.6);
        EXPECT_TRUE(player.CanTap("UIMain/BtnExit"));
        EXPECT_TRUE(ShowFPS::instance()->IsShown());
        EXPECT_TRUE(player.Sees("FPS:"));
    }
}

}  // namespace
}  // namespace tide
