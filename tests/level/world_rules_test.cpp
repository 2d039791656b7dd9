/*
 * Runs the rules of a level on a small configured world and checks what they leave behind. A case
 * may first replace rows of the config tables; the fixture then builds the world from them, and
 * the case sends battle messages or ends pick-ups by pool number. Results are read from the
 * world's own state, such as power, finds and tasks, and from recorders of the messages that the
 * world sends out. A recorder has to exist before the message it should count, and row changes
 * belong in the fixture's callback, because objects and tasks are made from those rows.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "hall/museum/data_exhibits.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/level_fixture.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/tables.h"

namespace tide {
namespace {

using namespace BattleEvent;

TEST(LevelSetUp, NumbersObjectsBuildsTasksAndShowsOnlyTheStartRoom) {
    LevelFixture level([] {
        // The task also counts a group that has no objects.
        SetRows<CfgLevel>(
            "Id,ChapterId,SceneIds,PowerNum,UnlockItemNum,Target1,TargetName1,TargetNum1,Target2,TargetNum2\n"
            "1,1,1,100,20,1;2;77,好东西,3,77,1");
    });
    GameWorld& world = level.World();
    EXPECT_EQ(world.Power, 100);
    ASSERT_EQ(world.taskInfos.size(), 2u);
    // Target1 lists the groups 1, 2 and 77, which give objects 11 and 12, as no object is in group
    // 77. Target2 names 77 alone, so its task is still built, with an empty object list.
    EXPECT_EQ(world.taskInfos[0].ObjectIds, std::vector({11, 12}));
    EXPECT_EQ(world.taskInfos[0].ToString(), "好东西 x 3");
    EXPECT_TRUE(world.taskInfos[1].ObjectIds.empty());

    // The egg takes an id but is no scene object.
    std::vector<int> ids;
    // The five scene objects have the ids 2 to 6 and the egg took 7, so ObjId is the last id
    // given, not the next free one.
    for (const Ref<EntityPickupObject>& object : world.GetAllObjects()) ids.push_back(object->EntityID());
    EXPECT_EQ(ids, std::vector({2, 3, 4, 5, 6}));
    EXPECT_EQ(world.ObjId, 7);
    EXPECT_TRUE(world.hasBonusObject);
    EXPECT_EQ(world.bonusObjectPos, RoomPos(1, 1));
    // Counts the start room alone: the two objects whose roots are shown below. The other three
    // are already built but inactive.
    EXPECT_EQ(world.RoomHasItemNum(), 2);

    const auto shown = [&](int pool) { return level.Object(pool)->Root()->IsActive(); };
    EXPECT_TRUE(shown(1) && shown(2));
    EXPECT_FALSE(shown(3) || shown(4) || shown(5));
}

// Builds a level with two spawn points and returns the config ids drawn, in scene order. Spawn
// point 1 has pool 1 (object 11) as its first pool and pool 2 (object 12) as its event pool; spawn
// point 2 names pool 3 in both columns. The level ends with the call, so the ids are copied out as
// plain numbers.
std::vector<int> SpawnedObjects(bool scanned) {
    LevelFixture level(
        [] {
            SetRows<CfgObject>(
                "default,Res,/Fixture/"
                "Thing\nId,Group,InBag,Size\n101,101,0,0\n11,1,1,1\n12,2,1,1\n15,15,1,4\n16,16,1,4");
            SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,2\n2,1,3,3");
            // Pool 3 holds only exhibits, and the player owns the one that weighs more.
            SetRows<CfgEventpool>(
                "Id,Poolid,Objectid,Weight,Pos\n1,1,11,1,0_0_-2\n2,2,12,1,0_0_-2\n3,3,15,0,0_0_-2\n4,3,16,5,0_0_-2");
        },
        [scanned] {
            // Owning 16 takes it out of the draw in spite of its weight of 5, which leaves 15 with
            // a weight of 0.
            GetData<DataExhibits>()->AddNewExhibits(16);
            // Having the level in this list is what moves a spawn point from its first pool to its
            // event pool.
            if (scanned) GetData<DataLevel>()->ScanLevelIds.push_back(1);
        });
    std::vector<int> objects;
    for (const Ref<EntityPickupObject>& object : level.World().GetAllObjects()) {
        objects.push_back(object->Avatar()->TabAvatar()->Id);
    }
    return objects;
}

TEST(LevelSetUp, DrawsFromTheFirstPoolBeforeTheLevelWasPacked) {
    // All weights left are 0, so the first candidate is drawn.
    EXPECT_EQ(SpawnedObjects(false), std::vector({11, 15}));
}

TEST(LevelSetUp, DrawsFromTheEventPoolOnceTheLevelWasPacked) {
    EXPECT_EQ(SpawnedObjects(true), std::vector({12, 15}));
}

// The steps share one world, so every expected power builds on the one before and the order
// matters. Costs may go below zero, as in 83 - 100 = -17, while a refill ends between 0 and the
// level's 100: -17 + 5 gives 0, and so does 51 - 60. A share is cut to a whole number: 0.555 of
// 100 adds 55, which takes -4 to 51.
TEST(LevelRules, PowerFollowsEveryCostAndRefill) {
    LevelFixture level;
    GameWorld& world = level.World();
    const Heard<Battle2UIPowerChange> replies;
    const struct {
        const char* what;
        std::function<void()> send;
        int power;
        // False where the world takes the message without answering. An unchanged power does not
        // mean silence: entering a room seen before still brings a reply.
        bool replied = true;
    } steps[] = {
        {"a new room", [] { SendMessage(UI2BattleGridChange{.GridX = 1, .GridY = 0, .isCost = true}); }, 95},
        {"a room seen before", [] { SendMessage(UI2BattleGridChange{.GridX = 0, .GridY = 0}); }, 95},
        {"a dig stroke, truncated", [] { SendMessage(Dig2BattlePowerChange{}); }, 93},
        {"a shake", [] { SendMessage(Shake2BattlePowerChange{.changeNum = 10}); }, 83},
        {"a net", [] { SendMessage(CommonChangePower{.changePower = 100}); }, -17},
        {"a refill of 5", [] { SendMessage(UI2BattleRestorePower{.Value = 5}); }, 0},
        {"a falling stone", [] { SendMessage(Action2BattleClickFallItem{.Type = 3, .Stamina = 4}); }, -4},
        {"a falling leaf", [] { SendMessage(Action2BattleClickFallItem{.Type = 4, .Stamina = 4}); }, -4, false},
        {"half of the level's power", [] { SendMessage(UI2BattleRestorePower{.Percent = 0.555f}); }, 51},
        {"a loss of 60", [] { SendMessage(UI2BattleRestorePower{.Value = -60}); }, 0},
        {"the video's full refill", [] { SendMessage(UI2BattleRestorePower{}); }, 100},
        {"a refill above full", [] { SendMessage(UI2BattleRestorePower{.Value = 30}); }, 100},
        {"free moves", [] { SendMessage(UI2BattleMoveFree{}); }, 100, false},
        {"a new room after them", [] { SendMessage(UI2BattleGridChange{.GridX = 0, .GridY = 1, .isCost = true}); },
         100},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = replies.Count();
        step.send();
        EXPECT_EQ(world.Power, step.power);
        EXPECT_EQ(replies.Count(), before + (step.replied ? 1 : 0));
        // Gives a walk started by a room change time to end before the next step asks for another.
        StepSeconds(1);
    }
    // Three of the steps change the room; the one that costs nothing and the one after the free
    // moves count as well.
    EXPECT_EQ(world.moveSteps, 3);
}

TEST(LevelRules, APickUpBooksTheFindTheTaskTheIncomeAndTheBag) {
    LevelFixture level([] {
        SetRows<CfgEventpool>(
            "Id,Poolid,Objectid,Weight,Pos,Num\n1,1,11,1,0.2_0_-2,2\n2,2,12,1,-0.3_0_-3,1\n3,3,11,1,-2_0_-2.5,1\n"
            "4,4,13,1,0_0_-5,1\n5,5,14,1,-2_0_-5.5,1");
    });
    GameWorld& world = level.World();
    const Heard<Battle2UITaskInfo> tasks;
    const Heard<Battle2UIIncomeChange> income;
    const Heard<Battle2UIBackClock> bagFull;

    // Pool 1 gives a pile of two crabs here, so one pick-up books a single entry {11, 2} and moves
    // the task by 2.
    level.EndPickUp(1);
    EXPECT_EQ(world.Power, 98);
    EXPECT_EQ(world.pickupItemIds, std::vector({PackItemInfo{11, 2}}));
    EXPECT_FALSE(level.Object(1));
    EXPECT_EQ(world.taskInfos[0].rewardNum, 2);
    EXPECT_TRUE(tasks.Last().IsOver);
    // 2 crabs of 10 against an entry of 20 coins, in a hall without stalls.
    EXPECT_FLOAT_EQ(income.Last().incomeRatio, 1);

    level.EndPickUp(2);
    EXPECT_EQ(bagFull.Count(), 0);
    // The fallen shells join the last entry, which holds the same object: 1 + 3 = 4. Their Price
    // covers the whole lot, so the income is 20 for the crabs, 4 for the shell and 4 for these, 28
    // in all.
    SendMessage(Action2BattleClickFallItem{.ItemID = 12, .Type = 1, .Num = 3, .Price = 4});
    EXPECT_EQ(world.pickupItemIds, std::vector({PackItemInfo{11, 2}, PackItemInfo{12, 4}}));
    EXPECT_FLOAT_EQ(income.Last().incomeRatio, 28.0f / 20);
    // Object 11 is already in the list but not at its end, so the award gets an entry of its own.
    // With three entries the bag message has gone out once; with two picked up it had not.
    SendMessage(ActionSpecialEventAwardOver{.ItemID = 11, .ItemNum = 1});
    EXPECT_EQ(world.pickupItemIds.back(), (PackItemInfo{11, 1}));
    EXPECT_EQ(world.taskInfos[0].rewardNum, 3);
    EXPECT_EQ(bagFull.Count(), 1);
    EXPECT_EQ(world.GetItemInfo(), "11-2;12-4;11-1;");
}

// An UnlockItemNum of 0 makes the entry free, which leaves nothing to divide the income by. The
// ratio stays 0 even when the shell has brought the total price to 4.
TEST(LevelRules, AFailedGameEarnsNothingAndAFreeLevelShowsNoRatio) {
    LevelFixture level(
        [] { SetRows<CfgLevel>("Id,ChapterId,SceneIds,PowerNum,UnlockItemNum,Target1,TargetNum1\n1,1,1,100,0,1,2"); });
    GameWorld& world = level.World();
    const Heard<Battle2UIIncomeChange> income;
    level.EndPickUp(1, BattleResult::Failed);
    ASSERT_EQ(income.Count(), 1);
    EXPECT_EQ(world.m_totalPickUpPrice, 0);
    EXPECT_EQ(income.Last().incomeRatio, 0);
    // An escaped find is gone, found or not.
    EXPECT_FALSE(level.Object(1));
    EXPECT_TRUE(world.pickupItemIds.empty());
    EXPECT_EQ(world.taskInfos[0].rewardNum, 0);
    // The result returns to None once the pick-up has ended, so the failure does not carry over
    // and the next find earns its price.
    EXPECT_EQ(world.BattleResult, BattleResult::None);

    level.EndPickUp(2);
    EXPECT_EQ(world.m_totalPickUpPrice, 4);
    EXPECT_EQ(income.Last().incomeRatio, 0);
}

TEST(LevelRules, ATreeStaysAndTheBannerWaitsOnlyForFindableObjects) {
    LevelFixture level;
    GameWorld& world = level.World();
    const Heard<Battle2UIObjectClear> clear;
    // Held here because the lookup by pool stops finding the tree after its game, although the
    // entity lives on.
    const Ref<EntityPickupObject> tree = level.Object(4);
    level.EndPickUp(4, BattleResult::Success);
    EXPECT_EQ(world.Power, 100) << "a shake is charged by the game, not at the end";
    EXPECT_TRUE(tree);
    EXPECT_FALSE(level.Object(4));
    for (const int pool : {1, 2}) level.EndPickUp(pool);
    EXPECT_EQ(clear.Count(), 0);
    level.EndPickUp(3);
    EXPECT_EQ(clear.Count(), 1) << "the hidden bonus pearl does not hold the banner back";
}

// The task asks for five of group 1, so one crab leaves it open and the magnifier goes on looking
// for that group.
TEST(LevelRules, TheMagnifierMarksTheNearestTaskObjectOneAtATime) {
    LevelFixture level(
        [] { SetRows<CfgLevel>("Id,ChapterId,SceneIds,PowerNum,UnlockItemNum,Target1,TargetNum1\n1,1,1,100,20,1,5"); });
    GameWorld& world = level.World();
    const Heard<Battle2UIMarkBound> marks;
    SendMessage(UI2BattleMarkBound{});
    ASSERT_EQ(marks.Count(), 1);
    EXPECT_EQ(marks.Last().PickItem, level.Object(1));
    EXPECT_EQ(world.RoomHasShowNum(), 1);
    SendMessage(UI2BattleMarkBound{});
    EXPECT_EQ(marks.Count(), 1) << "one mark at a time";

    // A pick-up without a performance ends at once.
    world.PickUp(level.Object(1));
    // Taking the marked object sends a message without a PickItem, which clears the mark and lets
    // a later request through.
    EXPECT_EQ(marks.Count(), 2);
    EXPECT_FALSE(marks.Last().PickItem);
    EXPECT_EQ(world.RoomHasShowNum(), 0);
    StepFrames(2);
    EXPECT_EQ(world.pickupItemIds.size(), 1u);

    // No task object is left here, so the crab in the next room is marked before the shell at hand.
    SendMessage(UI2BattleMarkBound{});
    EXPECT_EQ(marks.Last().PickItem, level.Object(3));
}

TEST(LevelRules, TheFruitTestMatchesTheMiddleDigitsOfTreeIds) {
    LevelFixture level([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,InBag,Type\n101,101,0,0\n10318,5,1,0\n20315,6,5,5\n30315,7,1,0");
        SetRows<CfgLevel>("Id,ChapterId,SceneIds,PowerNum,UnlockItemNum,Target1,TargetNum1\n1,1,1,100,20,5,1");
        SetRows<CfgSpawn>("Id,Scene,FirstPool,EventPool\n1,1,1,1\n2,1,2,2");
        SetRows<CfgEventpool>("Id,Poolid,Objectid,Weight,Pos\n1,1,30315,1,0_0_-2\n2,2,20315,1,-2_0_-2");
    });
    // The task's group 5 gives object 10318, which is not spawned. Both 20315 and 30315 share its
    // middle digits 031, so the digits alone do not decide: 20315 has Type 5, while 30315 in the
    // start room has Type 0.
    const Heard<Battle2UIMarkBound> marks;
    // The tree matches the task's fruit from another room; the plain object here matches nothing.
    SendMessage(UI2BattleMarkBound{});
    ASSERT_EQ(marks.Count(), 1);
    EXPECT_EQ(marks.Last().PickItem->Avatar()->TabAvatar()->Id, 20315);
}

TEST(LevelRules, BonusTapsRevealThePearlOnlyInItsRoom) {
    LevelFixture level;
    GameWorld& world = level.World();
    const Heard<Battle2UIBonusTips> tips;
    // Sent from the start room while the pearl lies in room (1, 1), so the tap is not counted.
    SendMessage(UI2BattleBonusCount{});
    EXPECT_EQ(world.bonusObjectCount, 0);
    SendMessage(UI2BattleGridChange{.GridX = 1, .GridY = 1, .isCost = true});
    StepSeconds(1);
    EXPECT_FALSE(level.Object(5)->Root()->IsActive());
    // Four taps in the pearl's room turn its root on, and they bring two tips, not one for each
    // tap.
    for (int tap = 0; tap < 4; ++tap) SendMessage(UI2BattleBonusCount{});
    EXPECT_TRUE(level.Object(5)->Root()->IsActive());
    EXPECT_EQ(tips.Count(), 2);
    EXPECT_EQ(world.RoomHasItemNum(), 0) << "the bonus group is counted out";
}

// Size 4 makes object 11 an exhibit in these rows, so its pick-up fills the collection instead of
// the list of finds.
TEST(LevelRules, AnExhibitGoesToTheHallNotIntoTheBag) {
    LevelFixture level([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/"
            "Thing\nId,Group,InBag,Size,Icon,Name\n101,101,0,0,,\n11,1,1,4,conch,金海螺\n12,2,1,1,,\n"
            "13,3,5,1,,\n14,9999,1,1,,\n16,16,2,5,,");
    });
    GameWorld& world = level.World();
    const Heard<CheckStartValueItemeTipsGuide> guide;
    level.EndPickUp(1);
    EXPECT_TRUE(world.pickupItemIds.empty());
    EXPECT_TRUE(GetData<DataExhibits>()->HaveGetExhibits(11));
    EXPECT_EQ(world.taskInfos[0].rewardNum, 1) << "it still counts for the task";
    level.Person().Wait(0.5);
    EXPECT_TRUE(level.Person().Sees("金海螺"));
    // The tip closes by itself within these six seconds, and the guide message has gone out once
    // by then.
    level.Person().Wait(6);
    EXPECT_FALSE(level.Person().IsShown("UIGetExhibitsTips"));
    EXPECT_EQ(guide.Count(), 1);
}

}  // namespace
}  // namespace tide
