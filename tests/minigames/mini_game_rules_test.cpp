/*
 * Checks the rules and arithmetic of several mini-games by calling their code directly, with no
 * level and no simulated player. Areas, curves and weights are built by hand with small round
 * numbers, so each expected value can be worked out on paper. The blind box test is the one that
 * uses a shared manager, and it calls Init before and after its work.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "minigames/blind_box/open_blind_box_manager.h"
#include "minigames/fishing/bezier_curve.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "minigames/insect/ui_qte_area_tap.h"
#include "minigames/insect/ui_qte_tap_area_item.h"
#include "support/rules.h"

namespace tide {
namespace {

using testing::FloatNear;

TEST(InsectRules, AStretchIsReachedHitAndPassedInTheCursorsDirection) {
    // Expected is -1 before the stretch is reached, 0 inside it and 1 once it is passed. Positions
    // are fractions of the bar, so 40 to 60 percent means 0.4 to 0.6. Direction swaps the outer
    // answers: 0.61 is passed when moving right, but not yet reached when moving left.
    struct Case {
        float position;
        bool reversed;
        int expected;
    } cases[] = {{0.39f, false, -1}, {0.401f, false, 0}, {0.5f, false, 0},  {0.599f, false, 0}, {0.61f, false, 1},
                 {0.61f, true, -1},  {0.599f, true, 0},  {0.401f, true, 0}, {0.39f, true, 1}};
    // The area's own numbers, as content gives them: percent of the bar from its left end.
    auto node = Node::Create("Area");
    const Ref<UIQTETapAreaItem> item = node->Add<UIQTETapAreaItem>();
    item->Init(0, {.Start = 40, .End = 60}, 800);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.position << (test.reversed ? " right to left" : " left to right"));
        EXPECT_EQ(item->CompareTo(test.position, test.reversed), test.expected);
    }
    // Its middle is placed along a bar of that width, centred on the bar's middle.
    EXPECT_EQ(node->GetRect().AnchoredPosition().x, 0);
    // The middle of 10 to 30 is 20 percent, or 160 of 800; measured from the bar's middle at 400,
    // that is -240.
    item->Init(0, {.Start = 10, .End = 30}, 800);
    EXPECT_THAT(node->GetRect().AnchoredPosition().x, FloatNear(-240, 1e-3f));
    node->Destroy();
}

TEST(InsectRules, TheClockShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(UIQTEAreaTap::TimeToString(15), "00:00:15");
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(UIQTEAreaTap::TimeToString(3725), "01:02:05");
    EXPECT_EQ(UIQTEAreaTap::TimeToString(0), "00:00:00");
}

TEST(FishingRules, ALaterVisitsDrawTakesTheFirstWeightThatReachesTheRoll) {
    // The running sums are 0, 3 and 5, and the first sum not below the roll wins. Roll 0 therefore
    // takes even the zero weight, rolls 1 to 3 take index 1, and 4 and 5 take index 2.
    const std::vector<int> weights = {0, 3, 2};
    struct Case {
        int roll;
        std::size_t taken;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.roll);
        EXPECT_EQ(CatchFishManager::DrawLaterFish(weights, test.roll), test.taken);
    }
    // With no candidates the answer is still 0, so that index does not prove that there is
    // something to take.
    EXPECT_EQ(CatchFishManager::DrawLaterFish({}, 0), 0u) << "no candidates";
}

TEST(FishingRules, TheThrowCurveSpreadsItsDotsByLengthFromStartToEnd) {
    // At 0.5 the weights are 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(BezierCurve::Bezier3Point(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), Vec3(1, 1, 0));
    BezierCurve line;
    // The control point sits halfway on a straight line, so the length is plainly 100. Twenty
    // steps are then 5 apart, and half a step is the 2.5 missing from 50 in the last check.
    line.Init(Vec3(0), Vec3(50, 0, 0), Vec3(100, 0, 0));
    BezierCurveMap map;
    map.Set(line, 20);
    EXPECT_THAT(map.length, FloatNear(100, 1e-3f));
    EXPECT_EQ(map.Sample(0), Vec2(0));
    EXPECT_EQ(map.Sample(-1), Vec2(0));
    EXPECT_EQ(map.Sample(1), Vec2(100, 0));
    // The table's step is looked up half a step early, so a dot at the middle sits a little short of it.
    EXPECT_THAT(map.Sample(0.5f).x, FloatNear(47.5f, 1e-3f));
}

TEST(BlindBoxRules, AnUnknownOrDroppedBoxShowsNothingAndIgnoresItsContents) {
    OpenBlindBoxManager& boxes = *OpenBlindBoxManager::Instance();
    boxes.Init();
    boxes.AddBlindBoxRoot(10690, nullptr);
    // Adding the same number twice leaves one box, since the single removal below is enough to
    // drop it.
    boxes.AddBlindBoxRoot(10690, nullptr);
    EXPECT_TRUE(boxes.HasBlindBox(10690));
    EXPECT_FALSE(boxes.ShowPearl(10690)) << "an empty box";
    EXPECT_FALSE(boxes.ShowPearl(1)) << "no such box";
    boxes.RemoveBlindBox(10690);
    EXPECT_FALSE(boxes.HasBlindBox(10690));
    // Removing content from a box that is gone must not bring its entry back.
    boxes.RemoveBlindBoxContent(10690, nullptr);
    EXPECT_FALSE(boxes.HasBlindBox(10690)) << "a dropped box stays dropped";
    boxes.Init();
}

}  // namespace
}  // namespace tide
