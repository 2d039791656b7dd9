/*
 * Plays a level through taps on models, walks between rooms and the way out, and checks the
 * entities, pools and events behind them. Cases that tap attach a click component to a model and
 * call its handler directly; the tap passes to the owning object and, if accepted, ends as an
 * entry in the world's finds. Loading a model and finishing a pick-up take time, so frames are
 * stepped between an action and its check. Errors that the fixture's own content brings about are
 * taken from the log after such steps.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/pools/game_object_pool_manager.h"
#include "hub/crab/data_catch_crab.h"
#include "hub/tasks/task_event.h"
#include "hub/words/data_national_activity.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/entities/model_click.h"
#include "level/level_fixture.h"
#include "minigames/blind_box/open_blind_box_manager.h"
#include "minigames/grass/load_grass.h"
#include "minigames/grass/player_input.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/tables.h"

namespace tide {
namespace {

using namespace BattleEvent;

/// What a pickable model's template carries.
Ref<ModelClick> GiveClick(const Ref<EntityPickupObject>& object) {
    const Ref<ModelClick> click = object->Avatar()->GameObj()->Add<ModelClick>();
    // The link goes both ways: the click needs its owner to know what was tapped, and the object's
    // pointer is what Tap goes through. The model has to be there already, since the component is
    // added to its node.
    click->SetOwner(object);
    object->modelClick = click;
    return click;
}

// Calls the handler itself, with no camera or hit test between, so a tap can reach an object in a
// room that is not shown. The object needs its modelClick first, from GiveClick or from a reused
// model.
void Tap(const Ref<EntityPickupObject>& object) {
    object->modelClick->OnPointerClick(PointerEvent{});
}

TEST(LevelTaps, ATapPicksOnlyWhatIsHereAtRestAndPowered) {
    LevelFixture level;
    GameWorld& world = level.World();
    for (const int pool : {1, 2, 3, 4}) GiveClick(level.Object(pool));
    const auto finds = [&] { return world.pickupItemIds.size(); };

    Tap(level.Object(3));
    EXPECT_EQ(finds(), 0u) << "the crab in the next room";

    level.Object(4)->haveShaked = true;
    Tap(level.Object(4));
    EXPECT_TRUE(level.Object(4)) << "a shaken tree only says it is empty";

    // The crab is in the player's room and nobody is walking, so the lack of power is the only
    // reason left to refuse this tap.
    world.Power = 0;
    Tap(level.Object(1));
    EXPECT_EQ(finds(), 0u);

    world.Power = 10;
    // Starts the walk to the room of object 3. The tap right after it has enough power and aims at
    // the room being entered, so the walk alone refuses it; a second later the same tap picks.
    SendMessage(UI2BattleGridChange{.GridX = 1, .GridY = 0});
    Tap(level.Object(3));
    EXPECT_EQ(finds(), 0u) << "while walking";
    StepSeconds(1);
    Tap(level.Object(3));
    StepFrames(2);
    EXPECT_EQ(finds(), 1u);
}

TEST(LevelTaps, AStackIsTakenFromItsLowestLayerUp) {
    LevelFixture level(
        [] { SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool,EventGroup,EventLayer\n1,1,1,1,7,2\n2,1,2,2,7,1"); });
    // Both objects belong to event group 7, spawn 1 on layer 2 and spawn 2 on layer 1. A tap on
    // the upper one takes the lowest layer left, so the first tap on it books 12 and the second
    // books 11.
    const Ref<EntityPickupObject> top = level.Object(1);
    const Ref<EntityPickupObject> bottom = level.Object(2);
    GiveClick(top);
    GiveClick(bottom);
    Tap(top);
    StepFrames(2);
    EXPECT_FALSE(bottom);
    ASSERT_TRUE(top);
    Tap(top);
    StepFrames(2);
    EXPECT_FALSE(top);
    EXPECT_EQ(level.World().pickupItemIds, std::vector({PackItemInfo{12, 1}, PackItemInfo{11, 1}}));
}

TEST(LevelTaps, AnEasterEggOpensAfterItsTaps) {
    LevelFixture level;
    // Made by hand, outside the world's scene objects, with an id that the level's few objects do
    // not reach. As a local declared after the level, it is destroyed before the world it was
    // created with.
    EntityPickupObject egg(50);
    egg.Create(&level.World(), 16, 1, nullptr, nullptr, Vec3(0), Vec3(0, 0, -2.5f));
    StepFrames(2);
    TakeErrors("Fixture/");
    const Ref<ModelClick> click = GiveClick(&egg);
    // Three taps and one to two more.
    EXPECT_THAT(click->m_totalClickNum, testing::AllOf(testing::Ge(4), testing::Le(5)));
    // Stops one tap short. With a total of 4, three taps leave the egg standing and the fourth
    // opens it.
    for (int tap = 1; tap < click->m_totalClickNum; ++tap) Tap(&egg);
    EXPECT_TRUE(egg.Root());
    Tap(&egg);
    StepFrames(2);
    EXPECT_FALSE(egg.Root()) << "an egg that is opened is gone";
}

TEST(LevelEntities, AnObjectGivesBackItsSparkleOnceWhetherOrNotAPerformanceDid) {
    LevelFixture level([] {
        SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2\n3,1,3,3");
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,InBag,IsRare,RareEffect\n101,101,0,0,\n11,1,1,1,FixtureSparkle\n"
            "12,2,1,0,");
    });
    const auto* pool = GameObjectPoolManager::Instance()->GetAllCollectors().TryGet("Particle/FixtureSparkle");
    ASSERT_TRUE(pool);
    const Ref<GameObjectCollector> sparkles = pool->get();
    TakeErrors("FixtureSparkle");
    // Pools 1 and 3 both give object 11, whose row is rare, so two sparkles are out. Object 12 is
    // not rare and has none.
    EXPECT_EQ(sparkles->SpawnCount(), 2);
    // Gives the sparkle back early, as a performance may, so the end of the pick-up must not give
    // it back again. Object 3 goes through the end alone. Either way the pool finishes with none
    // out and two copies, not three.
    level.Object(1)->RestoreSpawn();
    level.EndPickUp(1);
    level.EndPickUp(3);
    EXPECT_EQ(sparkles->SpawnCount(), 0);
    EXPECT_EQ(sparkles->Count(), 2);
}

TEST(LevelRooms, ARoomRunsFromItsUpperBoundToTheNextRoomsAndTheBandFollowsTheCamera) {
    LevelFixture level;
    GameWorld& world = level.World();
    const struct {
        Vec3 position;
        RoomPos room;
    } cases[] = {{{1, 0, -1.46f}, {0, 0}},      {{1.01f, 0, -2}, {-1, 0}}, {{-1, 0, -2}, {1, 0}},
                 {{-0.99f, 0, -4.45f}, {0, 0}}, {{0, 0, -4.46f}, {0, 1}},  {{-3, 0, -7.47f}, {2, 2}}};
    // The cases pin the bounds of room (0, 0): x above -1 and up to 1 inclusive, z from -1.46 down
    // to just short of -4.46. Rooms are 2 wide and 3 deep, and both room numbers grow as the
    // coordinate falls. So x = -3 is column 2, and z = -7.47, just past -4.46 - 3 = -7.46, is row
    // 2.
    for (const auto& test : cases) {
        EntityPickupObject probe(90);
        probe.Create(&world, 12, 1, nullptr, nullptr, Vec3(0), test.position);
        EXPECT_EQ(probe.Room(), test.room) << test.position.x << " " << test.position.z;
        probe.Destroy();
    }
    // Column 1 gives x = 1 * -2 and row 2 gives z = 2 * -3. This is where the player stands for a
    // room, not its middle: objects of row 2 begin only at z = -7.46.
    EXPECT_EQ(world.GetGridPos({1, 2}), Vec3(-2, 0, -6));

    world.RefreshGridRange();
    // Depth runs towards negative z, so the upper edge has the smaller value, one room of 3 beyond
    // the lower edge.
    EXPECT_FLOAT_EQ(world.gridUpperRight.z, world.gridLowerLeft.z - 3);
    EXPECT_LT(world.gridLowerLeft.z, 0);
    EXPECT_NEAR(world.gridLowerLeft.x, -world.gridLowerRight.x, 1e-4);
    StepFrames(2);
    TakeErrors("Fixture/");
}

TEST(LevelRooms, AWalkBetweenRowsSwaysAndAWalkAlongARowGoesStraight) {
    LevelFixture level;
    GameWorld& world = level.World();
    const Heard<Battle2UIMoveState> moves;
    const Ref<Node> rig = world.player->Root();

    SendMessage(UI2BattleGridChange{.GridX = 1, .GridY = 0});
    EXPECT_TRUE(world.player->IsMoving());
    // Looks in mid-walk, where a sway would show: a walk along row 0 must leave z at 0.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(rig->Position().z, 0);
    StepSeconds(0.5);
    EXPECT_EQ(rig->Position(), Vec3(-2, 0, 0));

    SendMessage(UI2BattleGridChange{.GridX = 1, .GridY = 1});
    // The sway peaks an eighth of the way along a walk of two swings.
    float widest = 0;
    // Measured in every frame, because the sway is back to 0 when the walk ends. The straight line
    // runs at x = -2, so x + 2 is the distance from it.
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames(1);
        widest = std::max(widest, std::abs(rig->Position().x + 2));
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_EQ(rig->Position(), Vec3(-2, 0, -3));
    EXPECT_FALSE(world.IsMoving);
    // A walk reports its start and its end, so two walks make four messages.
    ASSERT_EQ(moves.Count(), 4);
    EXPECT_FALSE(moves.Last().IsMoving);
}

TEST(LevelEnd, ARunWithoutFindsGoesHomeAndOneWithFindsHandsThemToTheBag) {
    LevelFixture level;
    const Heard<TaskEvent::FinishLevel> finished;
    const Heard<TaskEvent::FinishLevelTask> tasksDone;
    // The list of finds is empty, so the run leads to the main procedure. It still counts as a
    // pass of the level and is announced as finished, but no task is reported done.
    SendMessage(UI2BattleBattleOver{.IsTaskOver = false});
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
    EXPECT_EQ(GetData<DataLevel>()->GetLevelPassTimes(1), 1);
    ASSERT_EQ(finished.Count(), 1);
    EXPECT_EQ(finished.Last().LevelId, 1);
    EXPECT_EQ(tasksDone.Count(), 0);

    // The world outlives the first exit here, so a second run is played on it, which is why the
    // pass count reaches 2 below.
    level.EndPickUp(1);
    level.World().Power = 42;
    SendMessage(UI2BattleBattleOver{.IsTaskOver = true});
    // The rules run without the bag's procedure.
    EXPECT_EQ(TakeErrors("NodePack"), 1);
    const BagHandOver& handOver = BagManager::GetObjectList();
    // Compared by address: the hand-over points at the row in the config table, not at a copy.
    EXPECT_EQ(handOver.level, &CfgLevel::Get(1));
    EXPECT_EQ(handOver.finds, std::vector({PackItemInfo{11, 1}}));
    EXPECT_TRUE(handOver.isTaskOver);
    EXPECT_EQ(handOver.powerLeft, 42);
    EXPECT_EQ(tasksDone.Count(), 1);
    EXPECT_EQ(GetData<DataLevel>()->GetLevelPassTimes(1), 2);
    // Entered, a find, left without finds, left with them.
    EXPECT_THAT(ReportedValues("stage", "type"), testing::ElementsAre("0", "2", "3", "1"));
    // A single find is reported without a closing semicolon, while the exit carries the text of
    // the whole list, where every entry ends in one.
    EXPECT_THAT(ReportedValues("stage", "itemid"), testing::ElementsAre("", "", "11-1", "11-1;"));
}

TEST(LevelEnd, TheEventsCountEachPieceFoundAndAnEntryForARunWithoutFinds) {
    LevelFixture level([] {
        SetRows<CfgActivity>("Id,ActivityNum,Target,TargetNum,ActivityPara\n1,2;1,1,10,1\n2,2;1,,0,1");
        SetRows<CfgEventpool>("Id,Poolid,Objectid,Weight,Pos,Num\n1,1,11,1,0.2_0_-2,2\n2,2,12,1,-0.3_0_-3,1");
    });
    const Ref<DataCatchCrab> crabs = GetData<DataCatchCrab>();
    const Ref<DataNationalActivity> words = GetData<DataNationalActivity>();
    level.EndPickUp(1);
    level.EndPickUp(2);
    SendMessage(UI2BattleBattleOver{.IsTaskOver = true});
    // The rules run without the bag's procedure.
    EXPECT_EQ(TakeErrors("NodePack"), 1);
    // The pile of two crabs counts as 2 and the shell as none, since the event's target is group
    // 1.
    EXPECT_EQ(crabs->catchedCrab, 2);
    EXPECT_THAT(crabs->remainCatchedTimes, testing::ElementsAre(1, 1));
    EXPECT_THAT(words->remainActivityTimes, testing::ElementsAre(1, 1));

    // Emptying the list turns the next exit into one without finds. That exit takes the first
    // remaining count from 1 to 0 and leaves the second count and the crabs as they were.
    level.World().pickupItemIds.clear();
    SendMessage(UI2BattleBattleOver{.IsTaskOver = false});
    EXPECT_THAT(crabs->remainCatchedTimes, testing::ElementsAre(0, 1));
    EXPECT_EQ(crabs->catchedCrab, 2);
}

TEST(LevelEntities, AFishArrivesHiddenAndKeepsItsOwnVisibility) {
    LevelFixture level([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,Type,InBag\n101,101,0,0\n11,1,0,1\n12,2,0,1\n13,3,5,5\n14,9999,0,1\n"
            "16,16,9,2\n18,18,8,1");
    });
    GameWorld& world = level.World();
    auto fish = std::make_unique<EntityPickupObject>(world.ObjId + 1);
    fish->Create(&world, 18, 1, nullptr, nullptr, Vec3(0), Vec3(0, 0, -2));
    // Taken before the move, because the world becomes the owner and the local pointer is empty
    // afterwards.
    const Ref<EntityPickupObject> caught = fish.get();
    world.AddFishObj(std::move(fish));
    StepFrames(2);
    TakeErrors("Fixture/");
    EXPECT_FALSE(caught->Avatar()->GameObj()->IsActive());
    // Two switches are at work: the model's node, hidden on arrival, and the entity's root. The
    // fish lies in the player's room, so a refresh that showed objects by room alone would turn
    // its root on again.
    caught->Avatar()->GameObj()->SetActive(true);
    caught->Root()->SetActive(false);
    world.RefreshObjecsVisible();
    EXPECT_FALSE(caught->Root()->IsActive()) << "the fishing game shows its fish";
    // The two objects of the start room and the fish, which counts although its root is hidden.
    EXPECT_EQ(world.RoomHasItemNum(), 3);
}

TEST(LevelEntities, AModelBackFromItsPoolComesUnmarkedAndTappable) {
    LevelFixture level;
    GameWorld& world = level.World();
    const Ref<EntityPickupObject> crab = level.Object(1);
    const Ref<Node> model = crab->Avatar()->GameObj();
    GiveClick(crab);
    // Leaves the model in a used state, marked and already tapped, so that the next entity has
    // something to reset.
    crab->SetBoundShow(true);
    Tap(crab);
    StepFrames(2);
    ASSERT_FALSE(crab);

    // As a second fish of one kind takes the copy that the first one gave back.
    auto next = std::make_unique<EntityPickupObject>(world.ObjId + 1);
    next->Create(&world, 11, 1, nullptr, nullptr, Vec3(0), Vec3(0, 0, -2));
    const Ref<EntityPickupObject> again = next.get();
    world.AddFishObj(std::move(next));
    StepFrames(2);
    // The same node shows that the pool handed out the first crab's copy, which the checks below
    // depend on. No GiveClick follows: the new entity has to pick up the click component already
    // on the model and become its owner.
    ASSERT_EQ(again->Avatar()->GameObj(), model);
    ASSERT_TRUE(again->modelClick);
    EXPECT_TRUE(again->modelClick->IsEnabled());
    EXPECT_FALSE(again->IsBoundShow());
    Tap(again);
    StepFrames(2);
    // Two pick-ups of the same object 11 stay two entries and are not added together.
    EXPECT_EQ(world.pickupItemIds.size(), 2u);
}

TEST(LevelSetUp, PlantsTheScenesGrassAndHandsItToTheSickle) {
    LevelFixture level([] {
        SetRows<CfgScene>("Id,Res,RoomNum,StartPoint,BagNumber,VegetationRes\n1,Fixture,2_2_0,0_0_0,3,SampleBeach");
    });
    GameWorld& world = level.World();
    StepFrames(4);
    // Loaded by the name in the scene's row, so the expected number of blades follows the layout
    // data and not a fixed figure.
    const std::optional<PaintData> layout = LoadGrass::LoadGrassData("SampleBeach");
    ASSERT_TRUE(layout);
    EXPECT_EQ(static_cast<int>(world.m_grassList.size()), layout->Count());
    EXPECT_TRUE(world.player->Root()->GetInTree<PlayerInput>());
}

TEST(LevelSetUp, ABoxHoldsItsContentsHiddenAndEndsItsGameWhenEmptied) {
    LevelFixture level([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,Type,InBag\n101,101,0,0\n20,20,6,2\n21,21,7,1\n22,22,7,1");
        SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2\n3,1,3,3");
        // One content always spawns, the other never.
        SetRows<CfgEventpool>(
            "Id,Poolid,Objectid,Weight,Pos,Num,PRNum,Belong\n1,1,20,1,0_0_-2,1,0,0\n2,2,21,1,0_0_-2,1,99,1\n"
            "3,3,22,1,0_0_-2,1,-1,1");
    });
    GameWorld& world = level.World();
    EXPECT_EQ(world.GetAllObjects().size(), 1u) << "contents are no scene objects";
    // The box took 2 and its one content took 3.
    EXPECT_EQ(world.ObjId, 3) << "the content that did not spawn took no id";
    const std::vector<Ref<EntityPickupObject>> contents = OpenBlindBoxManager::Instance()->GetContents(1);
    ASSERT_EQ(contents.size(), 1u);
    const Ref<EntityPickupObject>& pearl = contents.front();
    EXPECT_FALSE(pearl->Root()->IsActive());
    // Being inside the box's own node, the content moves and disappears with it.
    EXPECT_TRUE(pearl->Root()->IsWithin(*level.Object(1)->Root()));

    const Heard<ActionBossEvent> ends;
    world.BattleResult = BattleResult::None;
    // Reports the content as picked without a tap. It was the only one, so the box is now empty
    // and its game ends; with the result left at None, the end is not reported as a success.
    SendMessage(Action2BattlePickupOver{.PickItem = pearl});
    EXPECT_EQ(world.pickupItemIds, std::vector({PackItemInfo{21, 1}}));
    StepSeconds(0.2);
    ASSERT_EQ(ends.Count(), 1);
    EXPECT_FALSE(ends.Last().IsSuccess);
}

}  // namespace
}  // namespace tide
