/*
 * Tests the tree without the level around it: a fixture scene holds a camera and one tree, and
 * small tables decide what may fall. A tree is given its row with SetUpFall before StartShakeTree,
 * drops items as the player's clock runs, and ends by opening a result window. Items are tapped by
 * calling their click handler, so no screen position matters. The finish and pause flags are read
 * and set through the class, not through a tree, so one tree's state reaches the next unless a
 * start clears it.
 */
#include "minigames/shake_tree/shake_tree.h"

#include <gmock/gmock.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "level/pack_item_info.h"
#include "minigames/shake_tree/fall_item.h"
#include "minigames/shake_tree/ui_shake_tree_results.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/shell.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using testing::ElementsAre;

// The draw goes through the weights in order, takes the first that is at least as large as what is
// left of r, and otherwise subtracts it and goes on. Because equality counts, the first entry
// answers to one more value of r than its weight.
TEST(ShakeTreeDraw, TheFirstEntryWhoseWeightReachesWhatIsLeftFalls) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> entries;  ///< For r = 0, 1, ...
    };
    // With {2, 2, 2} and r = 5, the first two weights leave 3 and then 1, which the third reaches,
    // so entry 2 falls. With r = 2 the first weight already reaches it. No weights at all give -1,
    // which is no entry.
    const Case cases[] = {
        {{3, 1}, {0, 0, 0, 0}},
        {{1, 3}, {0, 0, 1, 1}},
        {{2, 2, 2}, {0, 0, 0, 1, 1, 2}},
        {{}, {-1}},
    };
    for (const Case& c : cases) {
        std::vector<int> drawn;
        drawn.reserve(c.entries.size());
        for (int r = 0; r < std::ssize(c.entries); ++r) drawn.push_back(ShakeTree::DrawEntry(c.weights, r));
        EXPECT_EQ(drawn, c.entries) << testing::PrintToString(c.weights);
    }
}

/// A tree with a camera looking at it, over fixture rows: a fruit (kind 1), a caterpillar (kind 3) and a wasp (kind
/// 4), made from the real falling models.
class ShakeTreeTest : public testing::Test {
protected:
    ShakeTreeTest() {
        StartShell(player, [] {
            SetRows<CfgObject>(
                "Id,Group,Name,Icon,Type,InBag,Price,StaminaC,Res\n1,10,椰子,coconut,1,1,5,0,/Fall/Caterpillar\n"
                "2,20,香蕉,banana,1,3,0,15,/Fall/Caterpillar\n"
                "3,30,,,1,4,0,0,/Fall/Wasp\n4,40,,,1,1,5,0,/Fixture/Nothing\n13,3,,,5,5,0,7,/ShakeTree/CoconutPalm");
            // Lists split by semicolons run side by side. In row 13, object 1 has weight 4 and
            // gives 2 a catch, object 2 has weight 1 and object 3 weight 0. Row 14 holds just
            // object 4, which has no model, and row 15 puts that object ahead of the fruit.
            SetRows<CfgFall>(
                "Id,FallPr,FallSpeed,FallTime,Item1,Weight1,ItemNum,Distance\n13,2,3,10,1;2;3,4;1;0,2;1;1,3\n"
                "14,2,3,10,4,2,1,3\n15,2,3,10,4;1,1;2,1;1,3");
            SetRows<CfgTutorials>(
                Format("Id,GroupId,GuidanceType,TriggerType\n1,{0},1,4", static_cast<int>(NewbieGuideType::ShakeTree)));
        });
        // The tag makes this the main camera. It is in the scene before the tree, which is set up
        // to look from its own child node, Point.
        Template::Parse(R"(<Camera tag="MainCamera" pos="0 2.8 3.6" rot="148 0 -180" fieldOfView="40"/>)")
            ->Instantiate();
        m_tree =
            Template::Parse(R"(<Node><With.ShakeTree cameraPoint="Point"/><Node name="Point" pos="0 2.8 0"/></Node>)")
                ->Instantiate()
                ->Get<ShakeTree>();
        // Gives the new nodes a frame before a test calls the tree.
        player.Step();
    }

    // Searches the whole scene, so it does not matter which node the items hang under. Doomed
    // nodes are still found by the walk and must be left out: otherwise an item just tapped would
    // pass for the next drop.
    static std::vector<Ref<FallItem>> Falling() {
        std::vector<Ref<FallItem>> items;
        for (const Ref<Node>& top : Scene::AllTopNodes()) {
            for (const Ref<FallItem>& item : top->GetAllInTree<FallItem>()) {
                // The tree keeps a hidden copy of each, to make the falling ones from.
                if (item->GetNode().IsActiveInTree() && !item->GetNode().IsDoomed()) items.push_back(item);
            }
        }
        return items;
    }

    // Declared ahead of m_tree so that it is destroyed after it, as members go in reverse order.
    Player player{{.scene = ""}};
    Ref<ShakeTree> m_tree;
};

// Row 13 drops 2 items a second for 10 seconds, which makes 20. The opening second is not part of
// that time, so drops come at about 1, 1.5, 2 and so on up to 10.5, and the end comes at about 11.
TEST_F(ShakeTreeTest, TenSecondsAtTwoADropGiveTwentyItemsHalfASecondApartFromOneSecondOn) {
    m_tree->SetUpFall(&CfgFall::Get(13));
    m_tree->StartShakeTree();
    int dropped = 0;
    // Ids keep an item that is seen in several looks from being counted twice. Looking every 0.25
    // seconds, twice an interval, leaves little chance for an item to come and go unseen.
    std::vector<std::uint64_t> seen;
    const auto count = [&] {
        for (const Ref<FallItem>& item : Falling()) {
            if (std::ranges::find(seen, item->GetNode().InstanceId()) != seen.end()) continue;
            seen.push_back(item->GetNode().InstanceId());
            ++dropped;
        }
    };
    player.Wait(0.95);
    count();
    EXPECT_EQ(dropped, 0) << "nothing falls in the first second";
    player.Wait(0.1);
    count();
    EXPECT_EQ(dropped, 1);
    // Forty looks add 10 seconds to the 1.05 already spent, just past the end at 11. The limit
    // keeps a tree that never finishes from hanging the test.
    for (int i = 0; i < 40 && !ShakeTree::IsShakeFinish(); ++i) {
        player.Wait(0.25);
        count();
    }
    EXPECT_TRUE(ShakeTree::IsShakeFinish());
    EXPECT_EQ(dropped, 20);
    EXPECT_FLOAT_EQ(m_tree->TimeLeft(), 0);
    EXPECT_TRUE(Falling().empty()) << "what is still falling vanishes";
    EXPECT_TRUE(UITools::GetWindow<UIShakeTreeFail>()) << "nothing was caught";
}

TEST_F(ShakeTreeTest, EachKindDoesItsOwnThingWhenTapped) {
    m_tree->SetUpFall(&CfgFall::Get(13));
    m_tree->StartShakeTree();
    player.WaitUntil([&] { return !Falling().empty(); }, "a drop");
    // Weight 0 never falls, and weights 4 and 1 give the first entry for r 0 to 4: only the fruit falls.
    Ref<FallItem> fruit = Falling().front();
    EXPECT_EQ(fruit->Kind(), FallItem::kCollect);
    fruit->OnPointerClick({});
    player.WaitUntil([&] { return !Falling().empty(); }, "a second drop");
    Falling().front()->OnPointerClick({});
    // Catches of the same object are merged into one entry, and each adds the row's ItemNum: 2 + 2
    // = 4.
    EXPECT_THAT(m_tree->Catch(), ElementsAre(PackItemInfo{.ObjectId = 1, .ObjectNum = 4})) << "two of two each";
    EXPECT_FALSE(ShakeTree::IsShakeFinish());
}

TEST_F(ShakeTreeTest, ATreeWhoseItemsCannotFallSpendsItsTimeWithoutDrops) {
    m_tree->SetUpFall(&CfgFall::Get(14));
    // The missing model is reported once, at set-up. The draws that later pick the entry log a
    // different message.
    EXPECT_EQ(TakeErrors("缺少模型"), 1);
    m_tree->StartShakeTree();
    player.Wait(3);
    EXPECT_TRUE(Falling().empty());
    EXPECT_GE(TakeErrors("随机到缺少配置的掉落物"), 4) << "once for every interval, and the game goes on";
    // Of the 3 seconds waited the first does not count, so 2 are taken from the 10. Missed draws
    // use up the time just as drops do.
    EXPECT_FLOAT_EQ(m_tree->TimeLeft(), 8) << "one second before the first, then four intervals";
}

TEST_F(ShakeTreeTest, AGuideDropThatCannotFallLeavesTheDrawToTheWeights) {
    // Entry 0, the guide's first drop, has no model; the weights give it or the fruit, and a miss draws again.
    m_tree->SetUpFall(&CfgFall::Get(15));
    TakeErrors("缺少模型");
    // The guide must be running before the tree starts, so that the first drop is already chosen
    // under it.
    NewbieGuideManager::Instance()->Start2DNewbieGuide(NewbieGuideType::ShakeTree, {});
    ASSERT_TRUE(NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::ShakeTree));
    m_tree->StartShakeTree();
    player.Wait(2.2);
    const std::vector<Ref<FallItem>> falling = Falling();
    // Without this check an empty list would pass the loop below with nothing tested.
    ASSERT_FALSE(falling.empty());
    for (const Ref<FallItem>& item : falling) EXPECT_EQ(item->Kind(), FallItem::kCollect);
    EXPECT_FALSE(ShakeTree::IsShakePause()) << "no guide drop to point at";
    TakeErrors("随机到缺少配置的掉落物");
}

TEST_F(ShakeTreeTest, AStartClearsWhatAnEarlierTreeLeftSet) {
    m_tree->SetUpFall(&CfgFall::Get(13));
    // Both flags are set by hand to the state that would hold up or end a new shaking at once.
    ShakeTree::SetShakePause(true);
    m_tree->StopShakeTree();  // leaves the shared finish flag set, as another tree's end would
    ASSERT_TRUE(ShakeTree::IsShakeFinish());
    UITools::CloseWindow<UIShakeTreeBreak>();
    m_tree->StartShakeTree();
    EXPECT_FALSE(ShakeTree::IsShakeFinish());
    EXPECT_FALSE(ShakeTree::IsShakePause());
    // Falls between the first drop at 1 second and the second at 1.5, so exactly one item is
    // expected. A finish flag still set would have cleared it away.
    player.Wait(1.2);
    EXPECT_EQ(Falling().size(), 1u) << "the new shaking drops, and its items stay";
}

// The name comes from the first catch, object 1, while the number adds up all of them: 3 + 2 = 5.
// The description is found through the object's group, 10, which is in the list of row 2. Row 1 is
// there to fail a window that simply takes the first row.
TEST_F(ShakeTreeTest, TheCatchWindowShowsTheFirstCatchWithTheSumOfAllCounts) {
    SetRows<CfgObjectdes>("Id,ObjectID,GeneralShow\n1,99,别的\n2,10;20,好多果子");
    UITools::OpenWindow<UIShakeTreeSuccess>(std::vector<PackItemInfo>{{1, 3}, {2, 2}});
    player.WaitFor("UIShakeTreeSuccess/OkButton");
    EXPECT_EQ(player.TextOf("UIShakeTreeSuccess/CellNum"), "5");
    EXPECT_EQ(player.TextOf("UIShakeTreeSuccess/CellName"), "椰子");
    EXPECT_EQ(player.TextOf("UIShakeTreeSuccess/Description"), "好多果子");
}

}  // namespace
}  // namespace tide
