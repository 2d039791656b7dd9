/*
 * Drives a small screen through Player, as a finger would, and checks which taps and drags reach a
 * control. The fixture builds the scene from kScreen for each test and gathers the names of tapped
 * controls in m_tapped, so a test compares that string with the order of its taps. A refused tap
 * throws with its reason, and lists are judged by their scroll offset.
 */
#include "support/player.h"

#include <gmock/gmock.h>

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace tide {
namespace {

// Half spans x -150 to 150 and Lid covers -60 to 160, so its centre is covered but a strip on the
// left stays open to taps. Under lies wholly inside Lid. Last sits 300 to 400 below the middle of
// List, whose view ends at 200.
constexpr const char* kScreen = R"(
<Node>
  <Camera name="Eye" pos="0 0 -10"><With.SceneRayCaster/></Camera>
  <BoxCollider name="Shell" pos="-2 0 0"/>
  <BoxCollider name="BehindTheCamera" pos="0 0 -20"/>
  <Canvas name="Window">
    <With.CanvasScaler/><With.CanvasRayCaster/>
    <Graphic name="Row" pos="0 800" size="400 100">
      <Button name="Buy" size="300 100"><With.Graphic/><Text text="&lt;b>购买&lt;/b>" size="300 100"/></Button>
    </Graphic>
    <Button name="Half" pos="0 600" size="300 100"><With.Graphic/></Button>
    <Button name="Under" pos="0 450" size="100 100"><With.Graphic/></Button>
    <Graphic name="Lid" pos="50 520" size="220 300"/>
    <Button name="Off" active="false" size="100 100"><With.Graphic/><Text text="隐藏"/></Button>
    <Button name="Faded" pos="300 0" size="100 100"><With.Graphic/><With.CanvasGroup alpha="0"/></Button>
    <Button name="Away" pos="2000 0" size="100 100"><With.Graphic/></Button>
    <ScrollView name="List" content="Rows" pos="0 -600" size="400 400">
      <With.Graphic/><With.RectMask/>
      <Graphic name="Rows" anchor="top" size="400 800">
        <Button name="Last" pos="0 -150" size="400 100"><With.Graphic/></Button>
      </Graphic>
    </ScrollView>
  </Canvas>
</Node>)";

class Playing : public testing::Test {
protected:
    Playing() {
        // The scene must be open before the handler is bound to it, since a callback ends with its
        // owner.
        Scene::Open(*Template::Parse(kScreen), SceneMode::Replace);
        Button::AnyTapped().Add(
            Bind(&Scene::Main(), [this](Control& control) { m_tapped += control.GetNode().Name() + ' '; }));
        m_player.Step();
    }

    Player m_player{{.scene = ""}};
    std::string m_tapped;
};

TEST_F(Playing, TapsByNamePathOrCaptionWhereverATapGetsThrough) {
    m_player.Tap("Window/Buy");
    m_player.Tap(Target::Caption("购买"));
    m_player.TapWhenReady("Half");
    EXPECT_EQ(m_tapped, "Buy Buy Half ");
    EXPECT_TRUE(m_player.CanTap("Shell"));
    EXPECT_EQ(m_player.TextOf("Row"), "购买");
    EXPECT_TRUE(m_player.Sees("购"));
    EXPECT_FALSE(m_player.Sees("隐藏"));
}

TEST_F(Playing, RefusesWhatAPersonCouldNotTapAndSaysWhy) {
    const std::pair<Target, const char*> cases[] = {
        {"Nothing", "does not exist"},     {"List/Buy", "does not exist"}, {"Off", "is hidden"},
        {"Under", "reaches \"Window/Lid"}, {"Faded", "faded out"},         {"Away", "off screen"},
        {"BehindTheCamera", "off screen"}, {"Last", "scrolled away"},      {Vec2(-1, 5), "off screen"},
    };
    for (const auto& [target, reason] : cases) {
        // The extra parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, &target = target] { m_player.Tap(target); }),
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
    EXPECT_THROW(m_player.WaitFor("Off", 1), std::runtime_error);
    EXPECT_EQ(m_tapped, "");
}

TEST_F(Playing, ADraggedListStaysAndAFlickedOneRunsOn) {
    const Ref<ScrollView> list = m_player.Find("List")->Get<ScrollView>();
    m_player.DragBy("List", {0, 125});
    const float dragged = list->Offset(kAxisY);
    m_player.Wait(1);
    EXPECT_NEAR(list->Offset(kAxisY), dragged, 5);
    // Last needs more than 100 units of scrolling to show its top edge, so this tap succeeds only
    // if the dragged offset has held.
    m_player.Tap("Last");
    EXPECT_EQ(m_tapped, "Last ");

    m_player.Flick("List", {0, -40});
    const float flicked = list->Offset(kAxisY);
    m_player.Wait(1);
    EXPECT_LT(list->Offset(kAxisY), flicked - 20);
}

}  // namespace
}  // namespace tide
