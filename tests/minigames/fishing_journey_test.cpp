/*
 * Plays the fishing minigame of one level from the shore to the catch and back. The helpers enter
 * the level, open the view over the pond, aim the stick by measuring how the sight answers to it,
 * and throw until a fish is picked up. The tests combine them to empty the pond, leave and return,
 * run out of power, play the level twice in one run and follow the guide. The pond's remaining
 * fish live in a manager reached through a global instance, so its count is also checked on a
 * second visit.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/fishing/catch_fish_area.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/fishing/fish_path.h"
#include "minigames/fishing/pool_manager.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/player.h"
#include "support/target.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {
namespace {

constexpr int kCoralLevel = 2005;
constexpr int kWater = 1;

// Callers must have reached the home screen or the main procedure first; unlike the wait for the
// town, that is not done here. This lets the same helper enter the level a second time.
Ref<GameWorld> EnterCoralLevel(Player& player) {
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kCoralLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.Wait(1);
    return FsmManager::Instance()->GameWorld();
}

// Takes the first fishing area of the scene and so needs a loaded level with at least one. It is
// looked up on each call and follows the level that is being played now.
Ref<CatchFishArea> Water() {
    return PoolManager::Instance()->CatchFishAreaInScene().front();
}

// Adds up the amounts and not the entries: one entry of 2 and one of 1 give 3. Finds without a row
// in the object table are passed over.
int FishFound(const GameWorld& world) {
    int count = 0;
    for (const PackItemInfo& find : world.GetPickItemInfos()) {
        const CfgObjectTable* row = CfgObject::TryFind(find.ObjectId);
        if (row && row->Type == 8) count += find.ObjectNum;
    }
    return count;
}

/// Taps the pond where it shows at the top of the room, and waits for the view from above.
void GoFishing(Player& player) {
    // The tap is aimed at the click area's place in the world, seen through the current camera, so
    // it has to be worked out while the view is still the one from the shore.
    const Ref<Node> spot = Water()->GetNode().FindDescendant("ClickArea1");
    const Vec2 at = Vec2(Camera::Main()->WorldToScreen(spot->Position()));
    player.Tap(at);
    player.WaitFor("UICatchFish/CatchFishBtn");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "the HUD makes way for the fishing";
}

/// Presses the stick and pulls it until the sight lies over the point, then lets go.
void ThrowAt(Player& player, Vec3 world) {
    player.WaitFor("UICatchFish/CatchFishBtn");
    // The target is turned into a screen point once, before the press. A shadow that swims on
    // during the aiming can therefore be missed, which is why free throws are repeated.
    const Vec2 aim = Vec2(Camera::Main()->WorldToScreen(world));
    // Under the guide the stick lies in its hole, beneath the veil.
    const Vec2 stick = Target("UICatchFish/CatchFishBtn").ShownPoint();
    player.Press(stick);
    player.Step(2);
    // The sight follows the knob in proportion: measure the ratio, then pull by it.
    const Vec2 probe(30, 30);
    player.MoveTo(stick + probe);
    // The sight is moved by the game's own update, so frames must pass after each move before its
    // place is read.
    player.Step(2);
    const Ref<Node> bead = player.Find("UICatchFish/SightBead");
    ASSERT_TRUE(bead) << "the sight shows while aiming";
    const Vec2 first = ScreenPosition(*bead);
    player.MoveTo(stick + probe * 2.0f);
    player.Step(2);
    const Vec2 second = ScreenPosition(*bead);
    // Two samples fix the line. With the sight at 560, 760 and then 620, 820, the ratio is 60 / 30
    // = 2 and the centre 500, 700. To aim at 700, 900 the stick is then pulled by 100 each way.
    const Vec2 ratio = (second - first) / probe;
    const Vec2 centre = first - ratio * probe;
    player.MoveTo(stick + (aim - centre) / ratio);
    player.Step(2);
    player.Release();
    player.Step(1);
}

/// Throws at the first shadow left until a fish comes up, refilling the power when it runs low.
bool CatchOne(Player& player, GameWorld& world, const Heard<BattleEvent::Action2BattlePickupOver>& picks) {
    const int before = picks.Count();
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The refill comes before the power is noted for the comparison; the other way round the
        // check on the cost of the throw would also measure the refill.
        if (world.Power <= 100) SendMessage(BattleEvent::UI2BattleRestorePower{});
        const Ref<CatchFishArea> water = Water();
        if (water->m_fishPathList.empty()) return false;
        const int power = world.Power;
        ThrowAt(player, water->m_fishPathList.front()->ShadowPosition());
        EXPECT_EQ(world.Power, power - 100) << "a throw costs 100";
        // A catch is looked for only after the throw has ended, since the next one may not start
        // while the net is still out.
        player.WaitUntil([] { return !CatchFishManager::Instance()->IsThorwFishingNet(); }, "the throw to end", 20);
        if (picks.Count() > before) return true;
    }
    return false;
}

// Being back means more than the change of buttons: the manager must have left its fishing state,
// and no performance may still be running that would hold up the next action.
void ExpectShore(Player& player, const GameWorld& world) {
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit") && !player.IsShown("UICatchFish/Back"); },
                     "the way back to the shore", 10);
    EXPECT_FALSE(CatchFishManager::Instance()->IsCatchFish());
    EXPECT_FALSE(world.director->IsPerforming());
}

TEST(FishingJourney, EveryFishOfThePondIsCaughtThenTheViewClosesAndThePondIsEmpty) {
    Player player({.prepareSave = SaveAtLevel(2006)});
    AwaitHome(player);
    const Ref<GameWorld> world = EnterCoralLevel(player);
    ASSERT_EQ(CatchFishManager::Instance()->LeftFish(kWater), 3);
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    GoFishing(player);
    for (int fish = 1; fish <= 3; ++fish) {
        ASSERT_TRUE(CatchOne(player, *world, picks)) << "fish " << fish;
        // The end of the pick-up is heard first, and the find is waited for separately. After the
        // second fish, two are among the finds and 3 - 2 = 1 is left in the pond.
        player.WaitUntil([&] { return FishFound(*world) == fish; }, "the fish among the finds", 20);
        EXPECT_EQ(CatchFishManager::Instance()->LeftFish(kWater), 3 - fish);
    }
    // Nobody presses the back button here; catching the last fish closes the view by itself.
    ExpectShore(player, *world);
    // GoFishing cannot be used for this tap, because it waits for the throw button, and over an
    // empty pond only a tip appears.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(Water()->GetNode().FindDescendant("ClickArea1")->Position())));
    player.Step(3);
    EXPECT_TRUE(player.Sees("这片水里已经没有鱼了"));
    EXPECT_FALSE(player.IsShown("UICatchFish/Back"));
}

TEST(FishingJourney, BackLeavesThePondAndItCanBeFishedAgain) {
    Player player({.prepareSave = SaveAtLevel(2006)});
    AwaitHome(player);
    const Ref<GameWorld> world = EnterCoralLevel(player);
    GoFishing(player);
    player.Tap("UICatchFish/Back");
    ExpectShore(player, *world);
    GoFishing(player);
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    EXPECT_TRUE(CatchOne(player, *world, picks));
}

TEST(FishingJourney, WithoutPowerThePressAsksForAVideoThatLetsTheThrowGoOn) {
    Player player({.prepareSave = SaveAtLevel(2006)});
    AwaitHome(player);
    const Ref<GameWorld> world = EnterCoralLevel(player);
    GoFishing(player);
    // The message carries the amount to be taken away, so sending the whole power leaves nothing
    // for a throw.
    SendMessage(BattleEvent::CommonChangePower{.changePower = world->Power});
    player.Tap("UICatchFish/CatchFishBtn");
    player.TapWhenReady("BtnPowerOK");
    WatchVideo(player);
    EXPECT_EQ(world->Power, world->TabLevel->PowerNum);
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    EXPECT_TRUE(CatchOne(player, *world, picks));
    // The fish's pick-up is performed after the catch has been counted, and the back button is
    // pressed only once that has finished.
    player.WaitUntil([&] { return !world->director->IsPerforming(); }, "the fish's pick-up");
    player.Tap("UICatchFish/Back");
    ExpectShore(player, *world);
}

TEST(FishingJourney, TheLevelPlayedTwiceInOneRunFishesBothTimes) {
    Player player({.prepareSave = SaveAtLevel(2006)});
    AwaitHome(player);
    Ref<GameWorld> world = EnterCoralLevel(player);
    GoFishing(player);
    player.Tap("UICatchFish/Back");
    ExpectShore(player, *world);
    player.Tap("UIMain/BtnExit");
    player.TapWhenReady("BtnDlgOK");
    AwaitProcedure(player, Procedure::kMain);

    // The second visit has a world of its own, so the reference is replaced. The finds counted at
    // the end are those of this visit.
    world = EnterCoralLevel(player);
    ASSERT_EQ(CatchFishManager::Instance()->LeftFish(kWater), 3) << "the pond is full again";
    GoFishing(player);
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    EXPECT_TRUE(CatchOne(player, *world, picks));
    player.WaitUntil([&] { return FishFound(*world) == 1; }, "the fish among the finds", 20);
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

TEST(FishingJourney, TheGuideTapsThePondAndWaitsForACatch) {
    Player player({.prepareSave = [] {
        SaveAtLevel(2006)();
        Preferences::SetInt(NameOf(NewbieGuideType::CatchFish), 0);
    }});
    AwaitHome(player);
    const Ref<GameWorld> world = EnterCoralLevel(player);
    EXPECT_EQ(FollowGuideStep(player), 12301);
    player.WaitFor("UICatchFish/CatchFishBtn");
    // The throw step is only awaited; ThrowAt carries it out, because it needs a measured pull.
    EXPECT_EQ(AwaitGuideStep(player), 12302);
    const Ref<FishPath> first = Water()->m_fishPathList.front();
    // Points are counted from zero, so index 1 is the second one.
    EXPECT_THAT(glm::length(first->ShadowPosition() - first->Points()[1]->Position()), testing::Lt(0.01f))
        << "while the guide runs the shadows wait at their second point";
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    // The shadow rests during the guide, so a single throw must be enough and no retry is made.
    ThrowAt(player, first->ShadowPosition());
    player.WaitUntil([&] { return picks.Count() == 1; }, "the guided catch", 20);
    EXPECT_EQ(FollowGuideStep(player), 12303);
    player.WaitUntil([] { return NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::CatchFish); },
                     "the guide to be done");
    EXPECT_EQ(FishFound(*world), 1);
}

}  // namespace
}  // namespace tide
