/*
 * Plays the bag stage through a simulated player and checks what a pack stores, reports and
 * unlocks. BagStage starts a game on a prepared save, and its Open hands BagManager the level and
 * the finds before it enters the pack procedure, so Open must run before a test looks up the
 * window or a card. The tests then drag cards to screen points projected from the world, give the
 * drop time to be judged, and compare the window's value, its text, BagManager's objects and the
 * warehouse. One test does without BagStage and lets the newbie guide lead it from a fresh save to
 * the pack.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "hub/tasks/task_event.h"
#include "level/bag/bag_manager.h"
#include "level/bag/entity_drag_controller.h"
#include "level/bag/entity_drag_object.h"
#include "level/bag/ui_bag.h"
#include "level/bag/ui_bag_picked_up_seafoods_controller.h"
#include "level/bag/ui_seafood_item_container.h"
#include "support/analytics.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Goods of the first chapter: a conch (size 1, 9 coins), a scallop (size 2, 21 coins) and kelp (size 1, 8 coins).
constexpr int kConch = 1008014;
constexpr int kScallop = 1008024;
constexpr int kKelp = 1008034;
// The warehouse counts by group and not by object id, so stored amounts are looked up under these.
constexpr int kConchGroup = 100801;
constexpr int kScallopGroup = 100802;

/// One field of each report of a pack.
std::vector<std::string> PackReports(const std::string& field) {
    // The two lists are read side by side: a report whose type at index i is "4" gives the value
    // at the same index i. If the second list were shorter, at() would throw instead of reading
    // past its end.
    const std::vector<std::string> types = ReportedValues("stage", "type");
    const std::vector<std::string> values = ReportedValues("stage", field);
    std::vector<std::string> packs;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == "4") packs.push_back(values.at(i));
    }
    return packs;
}

/// A bag stage entered from a level, as the level's end enters it, on a save whose frontier is `frontier`.
class BagStage {
public:
    explicit BagStage(int frontier) : player({.prepareSave = SaveAtLevel(frontier)}) { StartGame(player); }

    // The level and the finds are set before the transition, so that they are in place when the
    // stage is entered. A test may call this again after a pack to enter a second stage in the
    // same game.
    void Open(int levelId, std::vector<PackItemInfo> finds, bool tasksDone = true) {
        GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
        BagManager::GetObjectList() = {&CfgLevel::Get(levelId), std::move(finds), tasksDone, 12};
        FsmManager::Instance()->Transition(Procedure::kPack);
        AwaitProcedure(player, Procedure::kPack);
        player.WaitFor("UIBag/BtnPack");
        player.Wait(0.5);
    }

    Ref<UIBag> Bag() const { return UITools::GetWindow<UIBag>(); }
    // The path holds only the object id, so two finds of one object, such as two conches and one
    // conch, share it.
    std::string Card(int objectId) const { return Format("SeafoodContent/Card {0}", objectId); }
    // The point lies on the world plane z = 0. Tests that drop two finds pass different x values
    // to keep them apart.
    Vec2 InBag(float x = 0, float y = 0.6f) const { return Vec2(Camera::Main()->WorldToScreen(Vec3(x, y, 0))); }
    /// Beside the bag, where a dropped find falls past the floor.
    Vec2 BesideBag() const { return InBag(-2.05f, 0.2f); }

    /// Takes the card out of its list downwards, then carries it to the point and lets go there.
    void Carry(int objectId, Vec2 to) {
        // Read before the press, so that the first move is measured from where the card stood in
        // the list. That move goes along y only, while the list scrolls along x.
        const Vec2 from = Target(Card(objectId)).ShownPoint();
        player.Press(Card(objectId));
        player.MoveTo(from + Vec2(0, -160), 0.2);
        player.MoveTo(to, 0.3);
        player.Wait(0.2);
        player.Release();
    }

    // Reads the label, whereas ShownValue() gives the window's own number; tests compare both.
    // stoll throws if the text doesn't begin with a number.
    std::int64_t ShownText() const { return std::stoll(player.TextOf("UIBag/TxtRewardCoins")); }
    int Stored(int group) const { return GetData<DataFishMarket>()->GetStoreGroupNum(group); }

    Player player;
};

TEST(Bag, CardsStandLargestFirstAndScrollOnlyWhenMoreThanFour) {
    BagStage stage(1003);
    // The scallop leads with size 2. Among the finds of size 1 the worth of the whole find doesn't
    // decide: one conch (9 coins) stands before two kelps (2 x 8 = 16). The two conch finds keep a
    // card each and are not merged.
    stage.Open(1002, {{kConch, 1}, {kKelp, 2}, {kScallop, 1}, {kConch, 3}});
    std::vector<PackItemInfo> order;
    for (const auto& card : stage.Bag()->Find<UIBagPickedUpSeafoodsController>("PickedUpSeafoods")->Cards()) {
        order.push_back({card->ItemId(), card->ItemNum()});
    }
    EXPECT_EQ(order, (std::vector<PackItemInfo>{{kScallop, 1}, {kConch, 1}, {kConch, 3}, {kKelp, 2}}));
    EXPECT_EQ(stage.Bag()->GetCatchedAllItemIds(), order);
    // Four cards are the most that fit without scrolling; the next test opens with five and
    // expects the list to scroll.
    EXPECT_FALSE(stage.Bag()->Find<ScrollView>("PickedUpSeafoods")->Scrolls(kAxisX));
    EXPECT_TRUE(stage.player.Sees("x3"));
    EXPECT_TRUE(stage.player.Sees("27")) << "The worth of three conches";
}

TEST(Bag, AFindDraggedInCountsAndOneDroppedOutsideComesBack) {
    BagStage stage(1003);
    stage.Open(1002, {{kConch, 2}, {kScallop, 1}, {kKelp, 1}, {kKelp, 1}, {kConch, 1}});
    EXPECT_TRUE(stage.Bag()->Find<ScrollView>("PickedUpSeafoods")->Scrolls(kAxisX));
    const Ref<Button> pack = stage.Bag()->Find<Button>("BtnPack");
    // With nothing in the bag yet the pack button is disabled; the first find that lands enables
    // it.
    EXPECT_FALSE(pack->IsInteractable());

    stage.Carry(kScallop, stage.InBag());
    stage.player.Wait(1);
    EXPECT_EQ(stage.Bag()->ShownValue(), 21);
    EXPECT_EQ(stage.ShownText(), 21);
    EXPECT_TRUE(pack->IsInteractable());
    EXPECT_FALSE(stage.player.IsShown(stage.Card(kScallop)));
    ASSERT_EQ(BagManager::BagObjects().size(), 1u);
    const Ref<EntityDragObject> scallop = BagManager::BagObjects().front();
    // The stage counts as settled only after kSettleSeconds, so the wait goes half a second past
    // that before asking. The height check then tells a find that rests in the bag from one that
    // fell out of it.
    stage.player.Wait(BagManager::kSettleSeconds + 0.5);
    EXPECT_TRUE(BagManager::IsSettled());
    EXPECT_GT(scallop->Model()->Position().y, EntityDragController::kOutOfBagHeight) << "It rests on the floor";

    // A conch dropped here must neither join the bag nor add its worth, so the count stays at one
    // object and the value at the scallop's 21.
    stage.Carry(kConch, stage.BesideBag());
    stage.player.Wait(2);
    EXPECT_EQ(BagManager::BagObjects().size(), 1u);
    EXPECT_TRUE(stage.player.IsShown(stage.Card(kConch))) << "The card is back in the list";
    EXPECT_EQ(stage.Bag()->ShownValue(), 21);
    EXPECT_EQ(stage.ShownText(), 21);
}

TEST(Bag, TheHintToDragGoesOnceEveryFindIsInTheBag) {
    BagStage stage(1003);
    stage.Open(1002, {{kConch, 2}, {kScallop, 1}});
    EXPECT_TRUE(stage.player.Sees("把收获拖进背包吧"));
    // One of the two finds is in the bag now, which must not yet be enough to hide the hint.
    stage.Carry(kScallop, stage.InBag());
    stage.player.Wait(1);
    EXPECT_TRUE(stage.player.Sees("把收获拖进背包吧"));
    stage.Carry(kConch, stage.InBag(0.1f));
    stage.player.Wait(1);
    ASSERT_EQ(BagManager::BagObjects().size(), 2u);
    EXPECT_FALSE(stage.player.Sees("把收获拖进背包吧"));
}

TEST(Bag, APackStoresWhatIsInTheBagOnceWhateverIsTappedAfter) {
    BagStage stage(1006);
    stage.Open(1006, {{kConch, 2}, {kScallop, 1}});
    // Starts to listen before the pack, so that a second event from the repeated calls below would
    // show in the count.
    const Heard<TaskEvent::GainObjects> gains;
    stage.Carry(kConch, stage.InBag());
    stage.player.Wait(1);
    stage.player.Tap("UIBag/BtnPack");
    EXPECT_TRUE(stage.Bag()->IsPacked());
    EXPECT_FALSE(stage.player.CanTap("UIBag/BtnPack") || stage.player.CanTap("UIBag/BtnADPack"));
    // A guide's pack step or a late video would call these during the victory.
    stage.Bag()->Pack();
    stage.Bag()->PackAll();
    stage.player.Wait(0.5);
    EXPECT_EQ(stage.Stored(kConchGroup), 2);
    EXPECT_EQ(stage.Stored(kScallopGroup), 0) << "A find left in the list is not packed";
    ASSERT_EQ(gains.Count(), 1);
    // The event counts by object id, the warehouse by group. The report writes each find as
    // id-count followed by a semicolon, and the scallop left in the list appears in neither.
    EXPECT_EQ(gains.Last().ObjectDic.GetOr(kConch), 2);
    EXPECT_EQ(PackReports("itemid"), std::vector<std::string>{"1008014-2;"});

    AwaitProcedure(stage.player, Procedure::kMain);
    EXPECT_EQ(stage.Stored(kConchGroup), 2);
    // Level 1006 was the frontier and Open's default says that the tasks are done, so the pack
    // moves the frontier on by one.
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1007);
    EXPECT_TRUE(BagManager::BagObjects().empty());
}

TEST(Bag, PackAllByVideoStoresEveryFindOnceDespiteFurtherTaps) {
    BagStage stage(1006);
    stage.Open(1006, {{kConch, 2}, {kScallop, 1}, {kConch, 1}});
    // One find goes into the bag first, so that a pack of everything meets it both as a card and
    // as a bag object and could count it twice.
    stage.Carry(kScallop, stage.InBag());
    stage.player.Wait(1);
    const Heard<TaskEvent::GainObjects> gains;
    stage.player.Tap("UIBag/BtnADPack");
    WatchVideo(stage.player);
    EXPECT_TRUE(stage.Bag()->IsPacked());
    EXPECT_FALSE(stage.player.CanTap("UIBag/BtnPack") || stage.player.CanTap("UIBag/BtnADPack"));
    stage.Bag()->PackAll();
    stage.Bag()->Pack();
    stage.player.Wait(1);
    EXPECT_EQ(stage.Stored(kConchGroup), 3);
    EXPECT_EQ(stage.Stored(kScallopGroup), 1) << "Once, although it also lay in the bag";
    EXPECT_EQ(gains.Count(), 1);
    // Three conches and one scallop: 27 + 21 = 48 coins.
    EXPECT_EQ(stage.ShownText(), 9 * 3 + 21);
    // The finds are reported in the order of the cards, largest first, and not in the order given
    // to Open. The conch finds stay two entries, 2 and 1, although the warehouse adds them up to
    // 3.
    EXPECT_EQ(PackReports("itemid"), std::vector<std::string>{"1008024-1;1008014-2;1008014-1;"});
    EXPECT_TRUE(BagManager::BagObjects().empty());
    AwaitProcedure(stage.player, Procedure::kMain);
    EXPECT_EQ(stage.Stored(kConchGroup), 3);
}

TEST(Bag, TheFrontierMovesOnlyForAFirstFinishWithTheTasksDone) {
    // The last level of a chapter is the special case: LevelId stays at 1008 and
    // NeedUnlockNextChapter turns true instead. Once that flag is set, finishing 1008 again no
    // longer counts as a first finish. A replay or an open task leaves both values as they were.
    const struct {
        const char* what;
        int frontier;
        bool waitsForChapter;
        int played;
        bool tasksDone;
        int frontierAfter;
        bool waitsAfter;
        const char* isFirst;
    } cases[] = {
        {"the frontier, done", 1004, false, 1004, true, 1005, false, "true"},
        {"the frontier, tasks open", 1004, false, 1004, false, 1004, false, "false"},
        {"a replay", 1004, false, 1002, true, 1004, false, "false"},
        {"the chapter's last level", 1008, false, 1008, true, 1008, true, "true"},
        {"that level again while the next chapter waits", 1008, true, 1008, true, 1008, true, "false"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts a game of its own, since the check at the end expects exactly one pack
        // report.
        BagStage stage(test.frontier);
        GetData<DataLevel>()->NeedUnlockNextChapter = test.waitsForChapter;
        stage.Open(test.played, {{kConch, 1}}, test.tasksDone);
        // Called directly because the button is disabled while the bag is empty. The find stays in
        // the list, so the frontier is shown not to depend on what was packed.
        stage.Bag()->Pack();
        EXPECT_EQ(GetData<DataLevel>()->LevelId, test.frontierAfter);
        EXPECT_EQ(GetData<DataLevel>()->NeedUnlockNextChapter, test.waitsAfter);
        EXPECT_EQ(PackReports("firstcomplete"), std::vector<std::string>{test.isFirst});
    }
}

TEST(Bag, AVideoThatEndsAfterAPackChangesNothing) {
    BagStage stage(1006);
    stage.Open(1006, {{kConch, 2}, {kScallop, 1}});
    stage.Carry(kConch, stage.InBag());
    stage.player.Wait(1);
    // The order matters: the video is asked for first, the plain pack happens while it is pending,
    // and only then does the video end. Its reward must not add the scallop or send a second
    // report.
    stage.player.Tap("UIBag/BtnADPack");
    stage.Bag()->Pack();
    WatchVideo(stage.player);
    stage.player.Wait(0.5);
    EXPECT_EQ(stage.Stored(kConchGroup), 2);
    EXPECT_EQ(stage.Stored(kScallopGroup), 0);
    EXPECT_EQ(PackReports("itemid"), std::vector<std::string>{"1008014-2;"});
}

TEST(Bag, AFreshSavesFirstLevelEndsInTwoGuidedDragsAndThePack) {
    Player player;
    StartGame(player);
    ASSERT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kTown);
    EXPECT_EQ(FollowGuideStep(player), 10101);
    EXPECT_EQ(FollowGuideStep(player), 10102);
    EXPECT_EQ(FollowGuideStep(player), 10103);
    AwaitProcedure(player, Procedure::kPack);

    const auto dragInto = [&](Vec2 to) {
        // Looked up anew for each drag, because the guide points at another card in the next step.
        const Vec2 hole = GuideHole(player);
        player.Press(hole);
        player.MoveTo(hole + Vec2(0, -160), 0.2);
        player.MoveTo(to, 0.3);
        player.Wait(0.2);
        player.Release();
        player.Wait(1.5);  // The step judges the drop a second later.
    };
    const auto inBag = [](float x) { return Vec2(Camera::Main()->WorldToScreen(Vec3(x, 0.6f, 0))); };
    EXPECT_EQ(AwaitGuideStep(player), 10104);
    const Ref<UIBag> bag = UITools::GetWindow<UIBag>();
    // A copy of the list, taken before the drags, so both cards can still be asked about after
    // they have left their container.
    const auto cards = bag->Find<UIBagPickedUpSeafoodsController>("PickedUpSeafoods")->Cards();
    ASSERT_EQ(cards.size(), 2u);
    dragInto(inBag(-0.5f));
    EXPECT_EQ(AwaitGuideStep(player), 10105);
    EXPECT_FALSE(cards[0]->InContainer());
    EXPECT_TRUE(cards[1]->InContainer());
    EXPECT_GT(bag->ShownValue(), 0);
    dragInto(inBag(0.5f));
    EXPECT_EQ(AwaitGuideStep(player), 10106);
    EXPECT_FALSE(cards[1]->InContainer());
    ASSERT_EQ(BagManager::BagObjects().size(), 2u);
    // On a fresh save the ids of the bag's objects start at 1 and follow the order of the drops.
    EXPECT_EQ(BagManager::BagObjects()[0]->EntityId(), 1);
    EXPECT_EQ(BagManager::BagObjects()[1]->EntityId(), 2);
    // Summed by group before the pack, so that two finds of one group would add up just as they do
    // in the warehouse.
    std::map<int, int> packed;
    for (const auto& card : cards) packed[CfgObject::Get(card->ItemId()).Group] += card->ItemNum();
    EXPECT_EQ(FollowGuideStep(player), 10106);
    EXPECT_TRUE(bag->IsPacked());

    AwaitProcedure(player, Procedure::kMain);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::FirstLevel));
    // Asks the warehouse anew on each call, so the same lambda also serves after the restart, when
    // the data has been loaded again.
    const auto stored = [&] {
        std::map<int, int> counts;
        for (const auto& [group, count] : packed) counts[group] = GetData<DataFishMarket>()->GetStoreGroupNum(group);
        return counts;
    };
    EXPECT_EQ(stored(), packed) << "The warehouse holds both finds";
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
    // The restart shows that the finds and the new frontier were saved. The game now begins in the
    // main procedure, not in the first level as on the fresh save.
    player.Restart();
    StartGame(player);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
    EXPECT_EQ(stored(), packed);
}

TEST(Bag, EntityIdsCountOnFromOneStageToTheNext) {
    BagStage stage(1003);
    // Reading the next id doesn't use it up: the conch gets first, and the kelp of the second
    // stage first + 1. The kelp that stays in the list in the first stage takes no id.
    const int first = BagManager::NextObjId();
    stage.Open(1002, {{kConch, 1}, {kKelp, 1}});
    stage.Carry(kConch, stage.InBag());
    stage.player.Wait(1);
    stage.player.Tap("UIBag/BtnPack");
    AwaitProcedure(stage.player, Procedure::kMain);
    stage.Open(1002, {{kKelp, 1}});
    stage.Carry(kKelp, stage.InBag());
    stage.player.Wait(0.5);
    ASSERT_EQ(BagManager::BagObjects().size(), 1u);
    EXPECT_EQ(BagManager::BagObjects().front()->EntityId(), first + 1);
}

}  // namespace
}  // namespace tide
