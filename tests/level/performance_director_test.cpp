/*
 * Plays short step lists through the director and pins down their timing: the frame of the pick-up
 * and of the stop, how waits and parallel steps nest, and what an early revert or exit does. A
 * test defines a performance for an object, places it, starts a Timeline and taps; the stage then
 * runs frames while the Timeline notes when the messages come. Frames are compared relative to the
 * tap, so the tap's frame has to be read after placing, which can itself run frames.
 */
#include <optional>

#include <gtest/gtest.h>

#include "data/config/object_tables.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "level/battle_define.h"
#include "level/battle_event.h"
#include "level/camera/post_process_example.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/action_so.h"
#include "level/performance/simple_director.h"
#include "level/performance_stage.h"
#include "level/popups/ui_object_description.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kShell = 1001;

/// When the director said that it started and stopped, and when the end reported the pick-up, in frames of the stage.
class Timeline final : public Object {
public:
    explicit Timeline(const PerformanceStage& stage) : m_stage(stage) {
        EventManager::Instance()->AddListener(this, &Timeline::OnPerformState);
        EventManager::Instance()->AddListener(this, &Timeline::OnPickupOver);
    }

    std::optional<int> started;
    std::optional<int> stopped;
    std::optional<int> pickedUp;
    int pickups = 0;

private:
    void OnPerformState(const BattleEvent::Battle2UIPerformState& message) {
        (message.IsPerforming ? started : stopped) = m_stage.Frame();
    }
    void OnPickupOver(const BattleEvent::Action2BattlePickupOver& /*message*/) {
        pickedUp = m_stage.Frame();
        ++pickups;
    }

    const PerformanceStage& m_stage;
};

// The initial positions leave out the camera offset, so it is added before comparing with a hand's
// local position.
Vec3 Rest(Vec3 position) {
    return position + BattleDefine::PlayerCameraOffset();
}

// Frames are counted from the tap. An instant step such as Force takes one, so two sounds give a
// pick-up at 2 and a stop at 3; None, Delay and Parallel take one more even without time or
// children. Children of a Delay add a frame apiece, 3 for one and 4 for two, while the two
// children of a Parallel add none. An End at the top level suppresses the pick-up, but inside a
// Delay it does not.
TEST(PerformanceDirector, GivesEveryTopLevelStepAFrameAndEndsOneFrameAfterTheLast) {
    const struct {
        const char* steps;
        std::optional<int> pickedUp;
        int stopped;
    } cases[] = {
        {"", 0, 1},
        {R"(<step type="Audio" sound="pick_grab"/><step type="Audio" sound="pick_lift"/>)", 2, 3},
        {R"(<step type="Force" rigidSpeed="0 1 0"/>)", 1, 2},
        {R"(<step type="None"/>)", 2, 3},
        {R"(<step type="Delay"/>)", 2, 3},
        {R"(<step type="Delay"><step type="Audio" sound="pick_grab"/></step>)", 3, 4},
        {R"(<step type="Delay"><step type="Audio" sound="pick_grab"/><step type="Audio" sound="pick_lift"/></step>)", 4,
         5},
        {R"(<step type="Parallel"/>)", 2, 3},
        {R"(<step type="Parallel"><step type="Audio" sound="pick_grab"/><step type="Audio" sound="pick_lift"/></step>)",
         2, 3},
        {R"(<step type="Audio" sound="pick_grab"/><step type="End"/>)", std::nullopt, 3},
        {R"(<step type="Delay"><step type="End"/></step>)", 3, 4},
    };
    PerformanceStage stage(std::to_string(kShell));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.steps);
        stage.Perform(kShell, test.steps);
        const Ref<EntityPickupObject> shell = stage.Place(kShell);
        const Timeline timeline(stage);
        const int tap = stage.Frame();
        stage.Tap(shell);
        EXPECT_EQ(timeline.started, tap);
        EXPECT_TRUE(stage.World().director->IsPerforming());
        // Eight frames outlast the longest case, which stops at 5, so a second pick-up soon after
        // the first would be counted too.
        stage.Frames(8);
        EXPECT_EQ(timeline.pickedUp ? std::optional(*timeline.pickedUp - tap) : std::nullopt, test.pickedUp);
        EXPECT_EQ(timeline.pickups, test.pickedUp ? 1 : 0);
        ASSERT_TRUE(timeline.stopped);
        EXPECT_EQ(*timeline.stopped - tap, test.stopped);
        EXPECT_FALSE(stage.World().director->IsPerforming());
    }
}

// The wait runs its 0.2 seconds, then moves the right hand, then the left. The parallel step moves
// both at once, for 0.1 and 0.3 seconds, and holds up the end until the left hand is there.
TEST(PerformanceDirector, ChildrenOfAWaitFollowOneAnotherAndAParallelStepWaitsForItsSlowest) {
    PerformanceStage stage(std::to_string(kShell));
    stage.Perform(kShell, R"(
        <step type="Delay" time="0.2">
          <step type="MoveTo" right="true" moveTo="Target" time="0.2"/>
          <step type="MoveTo" moveTo="Target" time="0.2"/>
        </step>
        <step type="Parallel">
          <step type="MoveTo" right="true" moveTo="Reach" time="0.1"/>
          <step type="MoveTo" moveTo="Reach" time="0.3"/>
        </step>)");
    const Ref<EntityPickupObject> shell = stage.Place(kShell);
    EntityPlayer& player = stage.Player();
    const Ref<Node> right = player.rightHand->Root();
    const Ref<Node> left = player.leftHand->Root();
    const Timeline timeline(stage);
    stage.Tap(shell);

    // Steps frames until the hand is exactly at the place and returns the stage's frame number,
    // not the number of steps taken. Sixty frames without arrival throw, so a stuck performance
    // ends the test instead of hanging it.
    const auto frameWhen = [&](const Ref<Node>& hand, MoveToType place) {
        for (int frame = 0; hand->LocalPosition() != BattleTools::GetTargetPos(place); ++frame) {
            if (frame == 60) throw std::runtime_error("The hand does not arrive");
            stage.Frames();
        }
        return stage.Frame();
    };
    stage.Seconds(0.15f);
    EXPECT_EQ(right->LocalPosition(), Rest(BattleDefine::Player_MidInitPos));
    frameWhen(right, MoveToType::Target);
    EXPECT_EQ(left->LocalPosition(), Rest(BattleDefine::Player_LeftInitPos));
    frameWhen(left, MoveToType::Target);
    EXPECT_EQ(right->LocalPosition(), BattleTools::GetTargetPos(MoveToType::Target));

    const int rightThere = frameWhen(right, MoveToType::Reach);
    EXPECT_NE(left->LocalPosition(), BattleTools::GetTargetPos(MoveToType::Reach));
    // The two times differ by 0.2 seconds, about 12 frames at 60 a second, so a gap above 5 leaves
    // room for rounding while ruling out two moves of the same length.
    EXPECT_GT(frameWhen(left, MoveToType::Reach), rightThere + 5);
    EXPECT_FALSE(timeline.pickedUp);
    // If the left hand arrives in frame N, the pick-up is due in N + 2 and these steps end in N +
    // 3, hence the minus one below.
    stage.Frames(3);
    ASSERT_TRUE(timeline.pickedUp);
    // The parallel step notices in its next update, and the end comes a frame after that.
    EXPECT_EQ(*timeline.pickedUp, stage.Frame() - 1);
    EXPECT_EQ(right->LocalPosition(), Rest(BattleDefine::Player_MidInitPos));
    EXPECT_EQ(left->LocalPosition(), Rest(BattleDefine::Player_LeftInitPos));
}

// DoRevert jumps to the end: the pick-up is reported in the same frame, the hands go back, and the
// 10 second wait is cut short. DoExit lets the running step finish and stops without reporting a
// pick-up.
TEST(PerformanceDirector, RevertsToItsEndAtOnceAndExitsWithoutOne) {
    PerformanceStage stage(std::to_string(kShell));
    stage.Perform(kShell, R"(
        <step type="Parallel">
          <step type="MoveTo" right="true" moveTo="Target" time="0.1"/>
          <step type="MoveTo" moveTo="Target" time="0.1"/>
        </step>
        <step type="Delay" time="10"/>)");
    const Ref<EntityPickupObject> shell = stage.Place(kShell);
    EntityPlayer& player = stage.Player();
    SimpleDirector& director = *stage.World().director;
    {
        const Timeline timeline(stage);
        stage.Tap(shell);
        stage.Seconds(0.5f);
        EXPECT_EQ(player.leftHand->Root()->LocalPosition(), BattleTools::GetTargetPos(MoveToType::Target));
        director.DoRevert();
        EXPECT_EQ(timeline.pickedUp, stage.Frame());
        EXPECT_EQ(player.leftHand->Root()->LocalPosition(), Rest(BattleDefine::Player_LeftInitPos));
        EXPECT_EQ(player.rightHand->Root()->LocalPosition(), Rest(BattleDefine::Player_MidInitPos));
        stage.Frames();
        EXPECT_EQ(timeline.stopped, stage.Frame());
        stage.Seconds(1);
        EXPECT_EQ(timeline.pickups, 1);
    }
    {
        stage.Perform(kShell, R"(
            <step type="MoveTo" right="true" moveTo="Target" time="0.5"/>
            <step type="Audio" sound="pick_grab"/>)");
        const Timeline timeline(stage);
        stage.Tap(stage.Place(kShell));
        stage.Seconds(0.2f);
        director.DoExit();
        // At 0.45 seconds the 0.5 second move is still running although the exit came at 0.2; at
        // 0.65 it has finished and the hand is at the target.
        stage.Seconds(0.25f);
        EXPECT_TRUE(director.IsPerforming());
        stage.Seconds(0.2f);
        EXPECT_FALSE(director.IsPerforming());
        EXPECT_EQ(player.rightHand->Root()->LocalPosition(), BattleTools::GetTargetPos(MoveToType::Target));
        EXPECT_FALSE(timeline.pickedUp);
    }
}

// The stage leaves the filter disabled, so the step has to switch it on, drive the amount between
// 0 and 1, and switch it off again with the amount at 1.
TEST(PerformanceDirector, DissolvesTheCameraPictureWhileItsStepRuns) {
    PerformanceStage stage(std::to_string(kShell));
    stage.Perform(kShell, R"(<step type="CameraEffect" time="0.3"/>)");
    const Ref<PostProcessExample> dissolve = stage.CameraNode()->Get<PostProcessExample>();
    const Timeline timeline(stage);
    stage.Tap(stage.Place(kShell));
    stage.Seconds(0.15f);
    EXPECT_TRUE(dissolve->IsEnabled());
    const float midway = dissolve->PostProcessMat.Get(PostProcessExample::kDissolveAmount);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    stage.Seconds(0.3f);
    EXPECT_FALSE(dissolve->IsEnabled());
    EXPECT_EQ(dissolve->PostProcessMat.Get(PostProcessExample::kDissolveAmount), 1);
    EXPECT_TRUE(timeline.pickedUp);

    // Without the filter there is nothing to wait for.
    stage.CameraNode()->Remove(*dissolve);
    const Ref<EntityPickupObject> another = stage.Place(kShell);
    const Timeline alone(stage);
    const int tap = stage.Frame();
    stage.Tap(another);
    stage.Frames(3);
    EXPECT_EQ(alone.pickedUp, tap + 1);
}

TEST(PerformanceDirector, WaitsForTheDescriptionOfAFirstFindOnlyAndBlursTheSceneMeanwhile) {
    constexpr int kLaver = 1002;
    constexpr int kUnknown = 1003;
    // 1001 has a description with play type 0 and is the one that waits; 1002 has play type 2, and
    // 1003 has no description row. The callback adds the descriptions while the rules start.
    PerformanceStage stage("1001,1\n1002,1\n1003,1", [] {
        SetRows<CfgObjectdes>(
            "Id,ObjectID,TitleShow,GeneralShow,PlayType\n1,1001,海螺,一只小海螺,0\n2,1002,紫菜,紫菜,2");
    });
    GameWorld& world = stage.World();
    const ThirdPersonCamera& camera = *world.followCamera;
    const struct {
        int object;
        bool foundBefore;
        bool waits;
    } cases[] = {{kShell, false, true}, {kShell, true, false}, {kLaver, false, false}, {kUnknown, false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.object << (test.foundBefore ? " again" : ""));
        stage.Perform(test.object, R"(<step type="ObjectDescription"/>)");
        // The list of finds decides whether the object counts as found before, so what an earlier
        // case left there is removed.
        world.pickupItemIds.clear();
        if (test.foundBefore) world.pickupItemIds.push_back({.ObjectId = test.object, .ObjectNum = 1});
        const Ref<EntityPickupObject> object = stage.Place(test.object);
        const Timeline timeline(stage);
        const int tap = stage.Frame();
        stage.Tap(object);
        stage.Seconds(1.5f);
        EXPECT_EQ(bool(UITools::GetWindow<UIObjectDescription>()), test.waits);
        EXPECT_EQ(camera.FocalLength(), test.waits ? camera.endLength : camera.startLenth);
        if (!test.waits) {
            EXPECT_EQ(timeline.pickedUp, tap + 1);
            // An everyday find's line is its text as it stands, not a key of the language table.
            EXPECT_EQ(TakeWarnings("Faild to get table"), 0);
            continue;
        }
        EXPECT_FALSE(timeline.pickedUp);
        UITools::CloseWindow<UIObjectDescription>();
        // The test takes the place of the player closing the window: the step has been waiting up
        // to this point, and the pick-up follows within two frames.
        SendMessage(BattleEvent::UIObjectDesOver{});
        stage.Frames(2);
        EXPECT_TRUE(timeline.pickedUp);
        stage.Seconds(1.5f);
        EXPECT_EQ(camera.FocalLength(), camera.startLenth);
        // The rules run without the window root.
        EXPECT_EQ(TakeErrors("UIRoot is not create"), 1);
    }
}

}  // namespace
}  // namespace tide
