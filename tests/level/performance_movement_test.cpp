/*
 * Runs step lists that move hands and objects, and checks where they end up and what is parented
 * to what. The object's row picks the right hand and the director, the steps then move hand and
 * object, and the positions are read once the given times have passed. Several lists close with an
 * End step, which leaves out the pick-up, so hands and objects are still where the steps put them
 * when they are measured.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "level/battle_define.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/action_pickup_step2.h"
#include "level/performance/action_so.h"
#include "level/performance/simple_director.h"
#include "level/performance_stage.h"
#include "support/heard.h"

namespace tide {
namespace {

constexpr int kPincerPick = 1001;
constexpr int kHandPick = 1002;
constexpr int kBox = 1003;
constexpr int kFish = 1004;

constexpr float kClose = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kClose);
    EXPECT_NEAR(actual.y, expected.y, kClose);
    EXPECT_NEAR(actual.z, expected.z, kClose);
}

Vec3 Rest(Vec3 position) {
    return position + BattleDefine::PlayerCameraOffset();
}

// The grab type in the row, 1 or 2, decides which of the two right hands a step marked right uses;
// the left hand is the same for both. The pincer case runs first and leaves the pincer at its
// object, so in the hand case it has a way to go back.
TEST(PerformanceMovement, ReachesWithTheHandThatSuitsTheObject) {
    PerformanceStage stage("1001,1,1\n1002,1,2");
    constexpr std::string_view kBothHands = R"(
        <step type="Pickup1" right="true" distance="0 0.1 0"/>
        <step type="Pickup1" distance="0 0.2 0"/>
        <step type="End"/>)";
    stage.Perform(kPincerPick, kBothHands);
    stage.Perform(kHandPick, kBothHands);
    EntityPlayer& player = stage.Player();
    for (const auto& [object, right, idle] : {std::tuple(kPincerPick, player.rightHand.get(), player.rightHand2.get()),
                                              std::tuple(kHandPick, player.rightHand2.get(), player.rightHand.get())}) {
        SCOPED_TRACE(object);
        const Vec3 at(0.2f, 0, -2.5f);
        const Vec3 idleAt = idle->Root()->LocalPosition();
        stage.Tap(stage.Place(object, at));
        stage.Frames(4);
        ExpectNear(right->Root()->LocalPosition(), at + Vec3(0, 0.1f, 0));
        ExpectNear(player.leftHand->Root()->LocalPosition(), at + Vec3(0, 0.2f, 0));
        // For a hand pick the pincer is drawn out of the way as the performance starts.
        if (object == kHandPick) stage.Seconds(0.6f);
        ExpectNear(idle->Root()->LocalPosition(),
                   object == kHandPick ? Rest(BattleDefine::Player_RightInitPos) : idleAt);
    }
}

// The object moves by (0.3, 0, -0.5) in 0.3 seconds while the hand takes 0.4 to reach it, so the
// hand has to aim at where the object is now: from (0, 0, -2) the object comes to (0.3, 0, -2.5),
// and the hand must end there too.
TEST(PerformanceMovement, FollowsAnObjectThatMovesAndJoinsTheHandToIt) {
    // Grab type 2 makes 1001 a hand pick in this test, whatever the constant is called.
    PerformanceStage stage("1001,1,2");
    stage.Perform(kPincerPick, R"(
        <step type="Parallel">
          <step type="MoveBy" object="true" pos="0.3 0 -0.5" time="0.3"/>
          <step type="Operate1" time="0.4"/>
        </step>
        <step type="Delay" time="0.3"/>
        <step type="Operate2" object="true" distance="0 0.05 0"/>
        <step type="MoveBy" object="true" pos="0 0.5 0" time="0.1"/>
        <step type="End"/>)");
    const Ref<EntityPickupObject> object = stage.Place(kPincerPick, Vec3(0, 0, -2));
    EntityPlayer& player = stage.Player();
    // An object taken by hand is operated with the second right hand.
    EntityObjectPincer& hand = *player.rightHand2;
    stage.Tap(object);
    stage.Seconds(0.2f);
    EXPECT_NE(hand.Root()->LocalPosition(), object->Root()->Position());
    stage.Seconds(0.35f);
    ExpectNear(hand.Root()->LocalPosition(), Vec3(0.3f, 0, -2.5f));
    stage.Seconds(0.35f);
    // At 0.9 seconds the reach of 0.4 and the wait of 0.3 are over and the hand hangs under the
    // object. The next move therefore carries it along: 0.5 up plus the distance of 0.05 gives
    // 0.55.
    EXPECT_EQ(hand.Root()->Parent(), object->CatchedTran);
    stage.Seconds(0.3f);
    ExpectNear(hand.Root()->Position(), Vec3(0.3f, 0.55f, -2.5f));
    EXPECT_FALSE(stage.World().director->IsPerforming());
}

// The reach is x from -0.5 to 0.5 and z from -4.2 to -1.6, with the height left alone: (-0.7, -2,
// -4.5) becomes (-0.5, -2, -4.2). A grab inside it costs no extra time; one outside is pulled to
// the nearest edge.
TEST(PerformanceMovement, PullsAGrabOutsideTheReachBackIntoIt) {
    const struct {
        Vec3 placed;
        Vec3 within;
    } reach[] = {
        {{0.5f, 3, -1.6f}, {0.5f, 3, -1.6f}},  {{-0.5f, 0, -4.2f}, {-0.5f, 0, -4.2f}},
        {{0.51f, 0, -1.5f}, {0.5f, 0, -1.6f}}, {{-0.7f, -2, -4.5f}, {-0.5f, -2, -4.2f}},
        {{0.1f, 0.6f, -2}, {0.1f, 0.6f, -2}},
    };
    for (const auto& test : reach) EXPECT_EQ(ActionPickupStep2::WithinReach(test.placed), test.within);

    PerformanceStage stage("1001,1,1");
    stage.Perform(kPincerPick, R"(
        <step type="Pickup1" right="true"/>
        <step type="Pickup2" right="true"/>
        <step type="End"/>)");
    EntityPlayer& player = stage.Player();
    const struct {
        Vec3 at;
        Vec3 handAt;
        bool slowed;
    } grabs[] = {{{0.3f, 0, -2.5f}, {0.3f, 0, -2.5f}, false}, {{0.9f, 0, -1.2f}, {0.5f, 0, -1.6f}, true}};
    for (const auto& grab : grabs) {
        const Ref<EntityPickupObject> object = stage.Place(kPincerPick, grab.at);
        stage.Tap(object);
        int frames = 0;
        while (stage.World().director->IsPerforming()) {
            stage.Frames();
            ASSERT_LT(++frames, 60);
        }
        // The object is in the pincer, and the pincer is what is pulled back, over a fifth of a second.
        EXPECT_EQ(object->Root()->Parent(), player.rightHand->CatchedTran);
        ExpectNear(player.rightHand->Root()->LocalPosition(), grab.handAt);
        // Five frames for an instant grab; 0.2 seconds at 60 frames a second adds 12, with one
        // frame of slack for rounding.
        EXPECT_NEAR(frames, grab.slowed ? 5 + 12 : 5, grab.slowed ? 1 : 0);
    }
}

// With object set on Pickup2 the parenting is the reverse of the plain grab: the hand hangs under
// the object, so the carry moves the object and the hand follows 0.05 above it.
TEST(PerformanceMovement, CarriesTheObjectItselfWhenTheHandHoldsOnToIt) {
    PerformanceStage stage("1001,1,1");
    stage.Perform(kPincerPick, R"(
        <step type="Pickup1" right="true"/>
        <step type="Pickup2" right="true" object="true" distance="0 0.05 0"/>
        <step type="Pickup3" right="true" moveTo="Target" time="0.2"/>
        <step type="Force" rigidSpeed="0 3 0"/>
        <step type="End"/>)");
    const Ref<EntityPickupObject> object = stage.Place(kPincerPick, Vec3(0.1f, 0, -2));
    EntityPlayer& player = stage.Player();
    stage.Tap(object);
    stage.Seconds(0.5f);
    EXPECT_EQ(player.rightHand->Root()->Parent(), object->CatchedTran);
    ExpectNear(object->Root()->LocalPosition(), BattleTools::GetTargetPos(MoveToType::Target));
    ExpectNear(player.rightHand->Root()->Position(), object->Root()->Position() + Vec3(0, 0.05f, 0));
    EXPECT_FALSE(stage.World().director->IsPerforming());
}

// Reset has to undo what the three steps before it did: the object loses its parent and returns to
// its first place without rotation, and the hands go to rest. The right hand rests at
// Player_RightInitPos here, not at the Player_MidInitPos expected after an ordinary pick-up.
TEST(PerformanceMovement, PutsTheObjectBackUprightAndTappable) {
    PerformanceStage stage("1001,1,1");
    stage.Perform(kPincerPick, R"(
        <step type="Pickup1" right="true" time="0.1"/>
        <step type="Pickup2" right="true" angle="0 40 0"/>
        <step type="Pickup3" right="true" moveTo="Target" time="0.1"/>
        <step type="Reset" time="0.2"/>
        <step type="End"/>)");
    const Vec3 at(-0.2f, 0, -3);
    const Ref<EntityPickupObject> object = stage.Place(kPincerPick, at);
    EntityPlayer& player = stage.Player();
    stage.Tap(object);
    stage.Seconds(1);
    EXPECT_EQ(object->Root()->Parent(), nullptr);
    ExpectNear(object->Root()->Position(), at);
    EXPECT_EQ(object->Root()->LocalRotation(), Quat(1, 0, 0, 0));
    ExpectNear(player.rightHand->Root()->LocalPosition(), Rest(BattleDefine::Player_RightInitPos));
    ExpectNear(player.rightHand2->Root()->LocalPosition(), Rest(BattleDefine::Player_RightInitPos));
    ExpectNear(player.leftHand->Root()->LocalPosition(), Rest(BattleDefine::Player_LeftInitPos));
}

// Type 6 makes the tap go to the parallel director. Without an End step the pick-up is reported,
// once. The hand that brings the box becomes its parent directly, while a box moving by itself has
// none.
TEST(PerformanceMovement, MovesABlindBoxWithItsHandOrByItself) {
    PerformanceStage stage("1003,6,1,2");
    GameWorld& world = stage.World();
    EntityPlayer& player = stage.Player();
    for (const bool byItself : {false, true}) {
        SCOPED_TRACE(byItself);
        stage.Perform(kBox, byItself ? R"(<step type="MoveTo" object="true" moveTo="OpenBlindBox" time="0.2"/>)"
                                     : R"(<step type="MoveTo" right="true" moveTo="OpenBlindBox" time="0.2"/>)");
        const Ref<EntityPickupObject> box = stage.Place(kBox);
        const Heard<BattleEvent::Action2BattlePickupOver> pickups;
        stage.Tap(box);
        stage.Seconds(0.5f);
        EXPECT_FALSE(world.parallelDirector->IsPerforming());
        EXPECT_EQ(pickups.Count(), 1);
        ASSERT_TRUE(box->Root()->IsActiveInTree());
        if (byItself) {
            EXPECT_EQ(box->Root()->Parent(), nullptr);
            ExpectNear(box->Root()->Position(), BattleTools::GetTargetPos(MoveToType::OpenBlindBox));
        } else {
            EXPECT_EQ(box->Root()->Parent(), player.rightHand->Root());
        }
    }
}

// The particle comes up some frames after the tap, at the object's x and z but at height 0 plus
// the distance: an object at (0.3, 0.4, -2.2) gives (0.4, 0.2, -2.2).
TEST(PerformanceMovement, PlacesAParticleWhenItArrivesUnlessItWasGivenBackFirst) {
    PerformanceStage stage("1004,8,1,1");
    GameWorld& world = stage.World();
    stage.Perform(kFish, R"(
        <step type="Particle" particle="FX_fish_splash" distance="0.1 0.2 0"/>
        <step type="Delay" time="0.5"/>)");
    const Vec3 at(0.3f, 0.4f, -2.2f);
    stage.Tap(stage.Place(kFish, at));
    EXPECT_FALSE(Scene::FindNode("FX_fish_splash"));
    // Ten frames are about 0.17 seconds, well inside the 0.5 second wait, so the performance is
    // still running when the particle is looked up.
    stage.Frames(10);
    const Ref<Node> splash = Scene::FindNode("FX_fish_splash");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->IsActiveInTree());
    EXPECT_EQ(splash->Parent(), nullptr);
    ExpectNear(splash->Position(), Vec3(at.x, 0, at.z) + Vec3(0.1f, 0.2f, 0));

    stage.Perform(kFish, R"(
        <step type="Particle" particle="FX_escape" follow="true"/>
        <step type="Delay" time="0.5"/>)");
    stage.Tap(stage.Place(kFish, at));
    // Given back before it has arrived, the particle must not show up later; a missing node and an
    // inactive one are both accepted.
    world.RestoreParticle("FX_escape");
    stage.Frames(10);
    const Ref<Node> escape = Scene::FindNode("FX_escape");
    EXPECT_TRUE(!escape || !escape->IsActiveInTree());
}

}  // namespace
}  // namespace tide
