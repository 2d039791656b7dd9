/*
 * Checks scrolling by sending pointer and wheel input, or direct calls, to a view, stepping
 * frames, and then reading the offset or the cells shown. The first tests drive a ScrollView with
 * content of 5000 in a window of 1000, so offsets at rest run from 0 to 4000. The others drive a
 * RecyclingList that asks a source for its cells. A pointer move counts double on the canvas: a
 * pull of 200 scrolls by 400.
 */
#include <stdexcept>

#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas_fixture.h"
#include "engine/motion/tween.h"
#include "support/log_watch.h"

namespace tide {
namespace {

class ScrollTest : public CanvasFixture {
protected:
    ScrollView& OpenView(const std::string& options = "") {
        Open(R"(<Graphic name="View" size="1000"><With.ScrollView content="Content" )" + options +
             R"(/><Node name="Content" anchor="top" size="1000 5000"/></Graphic>)");
        return The<ScrollView>("View");
    }
};

TEST_F(ScrollTest, FollowsTheFingerCoastsAndStopsAtATouch) {
    ScrollView& view = OpenView();
    Pull(kMiddle, {40, 200});
    // The 40 sideways must be ignored, as the content is no wider than the view.
    EXPECT_TRUE(Near(view.Content().AnchoredPosition(), {0, 400}));
    Up(kMiddle + Vec2(40, 200));
    Frames(10);
    EXPECT_GT(view.Offset(kAxisY), 600);

    const float caught = view.Offset(kAxisY);
    Down(kMiddle);
    Frames(10);
    EXPECT_EQ(view.Offset(kAxisY), caught);
}

TEST_F(ScrollTest, FingerThatPausesFlingsNothing) {
    ScrollView& view = OpenView();
    Pull(kMiddle, {0, 200});
    Frames(20);
    Up(kMiddle + Vec2(0, 200));
    Frames(60);
    EXPECT_NEAR(view.Offset(kAxisY), 400, 1);
}

TEST_F(ScrollTest, StretchesPastItsEndThenComesToRest) {
    ScrollView& view = OpenView();
    Pull(kMiddle, {0, -200});
    // The pull asks for 400 past the start, and the stretch gives way to less than half of it.
    EXPECT_LT(view.Offset(kAxisY), -100);
    EXPECT_GT(view.Offset(kAxisY), -200);
    Up(kMiddle - Vec2(0, 200));
    Frames(90);
    EXPECT_NEAR(view.Offset(kAxisY), 0, 0.01f);

    int moves = 0;
    view.scrolled.Add([&] { ++moves; });
    Frames(10);
    EXPECT_EQ(moves, 0);
}

TEST_F(ScrollTest, WheelPositionAndZoomKeepRigidContentInBounds) {
    ScrollView& view = OpenView(R"(elastic="false")");
    Step(InputEvent::Kind::Wheel, kMiddle);
    EXPECT_NEAR(view.Offset(kAxisY), 120, 0.01f);
    // 1 is the far end, 5000 - 1000 = 4000; a rigid view must not follow the pull past it.
    view.SetNormalizedPosition(kAxisY, 1);
    Pull(kMiddle, {0, 100});
    EXPECT_NEAR(view.Offset(kAxisY), 4000, 0.01f);

    // Scale shrinks the range: 5000 * 0.5 - 1000 = 1500. At 0.1 the content is 500 long, shorter
    // than the view, and the offset has to settle at 0.
    At("Content").SetLocalScale(0.5f);
    Frames();
    EXPECT_NEAR(view.Offset(kAxisY), 1500, 0.01f);
    At("Content").SetLocalScale(0.1f);
    Frames();
    EXPECT_TRUE(Near(view.Content().AnchoredPosition(), {0, 0}));
}

TEST_F(ScrollTest, BringsARectOutsideTheViewToItsMiddleAndLeavesOneInside) {
    Open(R"(<Graphic name="View" size="1000"><With.ScrollView content="Content"/>
              <Node name="Content" anchor="top" size="1000 5000">
                <Node name="Near" anchor="top" pos="0 -300" size="100"/> <Node name="Far" anchor="top" pos="0 -3000" size="100"/>
                <Node name="End" anchor="top" pos="0 -4900" size="100"/>
              </Node></Graphic>)");
    ScrollView& view = The<ScrollView>("View");
    view.BringIntoView(At("Near").GetRect());
    EXPECT_EQ(view.Offset(kAxisY), 0);
    view.BringIntoView(At("Far").GetRect());
    // Far spans 3000 to 3100, so its middle, 3050, goes to the view's middle, 500. End would ask
    // for 4950 - 500 = 4450 and is held at 4000. Near would then ask for 350 - 500 = -150 and is
    // held at 0.
    EXPECT_NEAR(view.Offset(kAxisY), 3050 - 500, 0.5f);
    view.BringIntoView(At("End").GetRect());
    EXPECT_NEAR(view.Offset(kAxisY), 4000, 0.5f);
    view.BringIntoView(At("Near").GetRect());
    EXPECT_NEAR(view.Offset(kAxisY), 0, 0.5f);
}

/// A heading of 400 and then three rows of 200, over and over.
struct Chapters : Component, ListSource {
    int GetNumberOfCells() override { return count; }
    // A chapter is 400 + 3 * 200 = 1000 long, one full view, so four cells fill it.
    float GetCellViewSize(int index) override { return index % 4 == 0 ? 400 : 200; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override {
        const Ref<Node> cell = list.TakeCell(*GetNode().FindDescendant(index % 4 == 0 ? "Heading" : "Row"));
        if (index == broken) throw std::runtime_error("no such row");
        cell->SetName(std::to_string(index));
        return cell;
    }
    int count = 1000;
    int broken = -1;
};

class RecyclingTest : public CanvasFixture {
protected:
    void SetUp() override {
        Open(R"(<Graphic name="Heading" tag="heading" active="false"/><Graphic name="Row" active="false" pivot="0 0"/>
                <Graphic name="List" size="1000"><With.RecyclingList/></Graphic>)");
        list = At("List").Get<RecyclingList>();
        source = At("Root").Add<Chapters>();
        list->SetSource(source.Get());
        list->Reload();
    }
    std::string Shown() const {
        std::string names;
        // The h comes from the template's tag, so a row reused as a heading would show up here.
        for (const Ref<Node>& cell : list->Cells()) names += cell->Name() + (cell->Tag() == "heading" ? "h " : " ");
        return names;
    }

    Ref<RecyclingList> list;
    Ref<Chapters> source;
};

TEST_F(RecyclingTest, KeepsOnlyTheCellsInViewAndReusesThemByTemplate) {
    EXPECT_EQ(Shown(), "0h 1 2 3 ");
    // Cell 402 starts at 100 * 1000 + 400 + 200 = 100600, and the view then ends at 101600, just
    // where 405 ends.
    for (int index = 0; index <= 402; ++index) list->ScrollToCell(index);
    EXPECT_EQ(Shown(), "402 403 404h 405 ");
    EXPECT_TRUE(Near(CentreOf("402"), kMiddle + Vec2(0, 200)));
    EXPECT_TRUE(Near(CentreOf("404"), kMiddle + Vec2(0, -50)));
    EXPECT_LE(list->Content().GetNode().ChildCount(), 6);

    list->SetLookAhead(0, 400);
    Frames();
    EXPECT_EQ(Shown(), "402 403 404h 405 406 407 ");
    list->Reload(1);
    EXPECT_EQ(Shown(), "996h 997 998 999 ");
}

TEST_F(RecyclingTest, ReloadInPlaceHoldsTheOffsetWithinTheNewLength) {
    list->ScrollToCell(8);
    source->count = 500;
    list->ReloadInPlace();
    EXPECT_EQ(Shown(), "8h 9 10 11 ");
    // Two cells are 600 long, less than the view, so the offset of 2000 must fall to 0.
    source->count = 2;
    list->ReloadInPlace();
    EXPECT_EQ(Shown(), "0h 1 ");
    source->count = 0;
    list->Reload();
    Frames();
    EXPECT_EQ(Shown(), "");
}

TEST_F(RecyclingTest, TweenedCellIsLeftAloneAndNotReusedMidFlight) {
    const Vec2 home = CentreOf("1");
    const Ref<Node> flying = list->CellAt(1);
    Tweens::MoveAnchoredX(flying, 900, 0.5f);
    Frames(10);
    EXPECT_GT(CentreOf("1").x, home.x + 10);
    // The list needs a cell 1 while the old one is still flying. It has to take another node, or
    // the tween would drag the new cell along; the old node is hidden once its tween is over.
    list->Reload();
    Frames(40);
    EXPECT_FALSE(flying->IsActive());
    EXPECT_TRUE(Near(CentreOf("1"), home));
}

TEST_F(RecyclingTest, SurvivesASourceThatThrowsOrGoes) {
    source->broken = 2;
    list->Reload();
    Frames(3);
    // Three frames pass but one error is expected, so a cell that failed is not asked for again on
    // each frame.
    EXPECT_EQ(TakeErrors("no such row"), 1);
    EXPECT_EQ(Shown(), "0h 1 3 ");

    At("Root").Remove(*source);
    Frames();
    list->ScrollToCell(50);
    list->Reload();
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace tide
