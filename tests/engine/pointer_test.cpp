/*
 * Feeds pointer events through a canvas and checks what handlers, polling calls and ready-made
 * controls make of them. Spies added to nodes write their callbacks into a string, so an expected
 * string fixes both which callbacks ran and their order. Posted events take effect as frames run.
 * The later tests press buttons, toggles and a slider, and read their signals and state.
 */
#include <stdexcept>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas_fixture.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "support/log_watch.h"

namespace tide {
namespace {

using Kind = InputEvent::Kind;

struct PressSpy : Component, PressHandler, ClickHandler, HoverHandler {
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }
    std::string Take() { return std::exchange(log, {}); }
    std::string log;
};

// Sums the deltas instead of logging each OnDrag, so a test can check the distance however many
// steps it came in.
struct DragSpy : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
    std::string log;
    Vec2 moved{0};
};

// Hands its click on to whatever lies beneath its own node, so a stack of these passes one click
// down in turn.
struct Passer : Component, ClickHandler {
    void OnPointerClick(const PointerEvent& event) override { Pointers::ClickBeneath(GetNode(), event); }
};

using PointerTest = CanvasFixture;

TEST_F(PointerTest, PressBubblesAndClicksOnlyWhenReleasedOnTheSameHandler) {
    Open(R"(<Node name="Card" size="400"><Graphic name="A" pos="-100 0"/><Graphic name="B" pos="100 0"/></Node>)");
    const Ref<PressSpy> spy = At("Card").Add<PressSpy>();
    Down(CentreOf("A"));
    Up(CentreOf("B"));
    // Both graphics bubble to Card, so going from A to B neither leaves it nor changes the press
    // handler: no exit, and the click counts.
    EXPECT_EQ(spy->Take(), "enter down up click ");
    Down(CentreOf("B"));
    Up({5, 5});
    // There is no enter, because the pointer was still over Card after the last release. Letting
    // go outside gives exit and up but no click.
    EXPECT_EQ(spy->Take(), "down exit up ");
    Pointers::Tap(CentreOf("A"));
    EXPECT_EQ(spy->Take(), "enter down up click exit ");
}

TEST_F(PointerTest, DragTakesThePressOverOnlyBeyondTheThreshold) {
    Open(R"(<Node name="List" size="800"><Graphic name="Cell" size="600"/></Node>)");
    const Ref<PressSpy> cell = At("Cell").Add<PressSpy>();
    const Ref<DragSpy> list = At("List").Add<DragSpy>();
    Pull(kMiddle, {0, 8});
    Up(kMiddle + Vec2(0, 8));
    EXPECT_EQ(cell->Take() + list->log, "enter down up click ");

    Pull(kMiddle, {0, 60});
    // The cell's log is put before the list's, so this is not the order in time. The cell gets its
    // up without a click.
    EXPECT_EQ(cell->Take() + list->log, "down up begin ");
    Up(kMiddle + Vec2(0, 70));
    EXPECT_EQ(cell->Take() + list->log, "begin end ");
    // The sum holds the whole pull of 60 and the 10 that came with the release; the earlier pull
    // of 8 added nothing.
    EXPECT_TRUE(Near(list->moved, {0, 70}));
}

TEST_F(PointerTest, PollingSeesEveryPhaseOfQuickTapsAndTwoFingers) {
    for (int tap = 0; tap < 2; ++tap) {
        Post(Kind::PointerDown, kMiddle);
        Post(Kind::PointerUp, kMiddle);
    }
    // All four events were queued before the first frame, yet each frame shows one change, so a
    // tap shorter than a frame is not lost.
    for (const bool down : {true, false, true, false}) {
        Frames();
        EXPECT_EQ(Input::PointerPressed(), down);
        EXPECT_EQ(Input::PointerHeld(), down);
        EXPECT_EQ(Input::PointerReleased(), !down);
    }

    Post(Kind::PointerDown, {10, 10}, 1);
    Post(Kind::PointerDown, {90, 90}, 2);
    Frames();
    Post(Kind::PointerMove, {95, 90}, 2);
    Post(Kind::PointerMove, {99, 92}, 2);
    Frames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Still);
    // Moves within one frame merge: from 90, 90 by way of 95, 90 to 99, 92 makes 9, 2.
    EXPECT_TRUE(Near(Input::Touches()[1].delta, {9, 2}));
}

TEST_F(PointerTest, HandlersMayDestroyAndThrow) {
    Open(R"(<Graphic name="Under"><With.Button/></Graphic><Graphic name="Over"><With.Button/></Graphic>)");
    int closes = 0;
    The<Button>("Over").clicked.Add([&] {
        ++closes;
        At("Over").Destroy();
    });
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        Post(kind, kMiddle, 1);
        Post(kind, kMiddle, 2);
        Frames();
    }
    // Both fingers release over the same button, but the first click destroys it, so the second
    // must not run the handler.
    EXPECT_EQ(closes, 1);

    The<Button>("Under").clicked.Add([] { throw std::runtime_error("broken handler"); });
    Tap(kMiddle);
    EXPECT_EQ(TakeErrors("broken handler"), 1);

    Down(kMiddle);
    At("Under").Destroy();
    Frames();
    Up(kMiddle);
    EXPECT_EQ(TakeErrors("broken handler"), 0);
}

TEST_F(PointerTest, ClickPassesThroughEachPasserToTheFirstThingBeneath) {
    Open(R"(<Graphic name="Bottom"/><Graphic name="Middle"/><Graphic name="Glass"/><Graphic name="Top"/>)");
    const Ref<PressSpy> bottom = At("Bottom").Add<PressSpy>();
    const Ref<PressSpy> middle = At("Middle").Add<PressSpy>();
    At("Glass").Add<Passer>();
    At("Top").Add<Passer>();
    Tap(kMiddle);
    // Only the click travels down: Middle gets no enter, down or up, and by keeping the click it
    // shields Bottom.
    EXPECT_EQ(middle->log, "click ");
    EXPECT_EQ(bottom->log, "");
}

TEST_F(PointerTest, ButtonRunsItsActionSoundsAndRespectsInteractable) {
    Open(R"(<CanvasGroup name="Group"><Graphic name="Go"><With.Button onClick="Hint:Hide"/></Graphic></CanvasGroup>
            <Node name="Hint"/>)");
    std::string log;
    Control::AnyTapped().Add([&](Control&) { log += "sound "; });
    Button& button = The<Button>("Go");
    button.clicked.Add([&] { log += "click "; });
    button.SetInteractable(false);
    Tap(kMiddle);
    button.SetInteractable(true);
    The<CanvasGroup>("Group").SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(At("Hint").IsActive());

    The<CanvasGroup>("Group").SetInteractable(true);
    Tap(kMiddle);
    EXPECT_EQ(log, "sound click ");
    EXPECT_FALSE(At("Hint").IsActive());
}

TEST_F(PointerTest, LongPressReplacesTheClickUnlessThePointerLeaves) {
    Open(R"(<Graphic name="Go"><With.Button/></Graphic>)");
    std::string log;
    The<Button>("Go").clicked.Add([&] { log += "click "; });
    The<Button>("Go").longPressed.Add([&] { log += "long "; });
    Tap(kMiddle);
    Down(kMiddle);
    Frames(90);
    Up(kMiddle);
    // Leaving the button cancels the long press, so the same 90 frames add nothing.
    Pull(kMiddle, {200, 0});
    Frames(90);
    EXPECT_EQ(log, "click long ");
}

TEST_F(PointerTest, GroupKeepsExactlyOneToggleOn) {
    Open(R"(<ToggleGroup name="Tabs">
              <Graphic name="A" pos="-200 0"><With.Toggle on="true" group="Tabs" onMark="Tick"/><Node name="Tick"/></Graphic>
              <Graphic name="B" pos="200 0"><With.Toggle group="Tabs"/></Graphic></ToggleGroup>)");
    std::string log;
    The<Toggle>("A").changed.Add([&](bool on) { log += on ? "A+ " : "A- "; });
    The<Toggle>("B").changed.Add([&](bool on) { log += on ? "B+ " : "B- "; });
    Tap(CentreOf("B"));
    Tap(CentreOf("B"));
    // The old toggle reports off before the new one reports on. The second tap on B changes
    // nothing, as it would leave the group with none on.
    EXPECT_EQ(log, "A- B+ ");
    EXPECT_FALSE(At("Tick").IsActive());
    The<Toggle>("A").SetOnQuietly(true);
    EXPECT_EQ(log, "A- B+ ");
    EXPECT_FALSE(The<Toggle>("B").IsOn());
}

TEST_F(PointerTest, SliderFollowsThePointerBeyondItsEnds) {
    Open(R"(<Graphic name="Bar" size="400 100"><With.Slider fill="Fill" knob="Knob"/>
              <Image name="Fill" anchor="fill"/><Image name="Knob"/></Graphic>)");
    Down(kMiddle - Vec2(50, 0));
    // The bar, 400 wide, takes 200 on screen, so 50 left of the middle is 0.5 - 50 / 200 = 0.25.
    EXPECT_NEAR(The<Image>("Fill").Fill(), 0.25f, 0.001f);
    MoveTo({530, 100});
    EXPECT_EQ(The<Slider>("Bar").Value(), 1);
    EXPECT_TRUE(Near(CentreOf("Knob"), kMiddle + Vec2(100, 0)));
}

}  // namespace
}  // namespace tide
