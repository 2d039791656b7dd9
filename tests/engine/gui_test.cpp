/*
 * Drives an immediate-mode panel through a simulated player and checks what its fields hold
 * afterwards. Panel describes its widgets anew in OnGUI and stores what they return, so a tap,
 * typed text or a drag shows up as a changed field. Tests find widgets by the caption they show,
 * then check that the panel shares the screen with a canvas and recovers from an exception.
 */
#include "engine/gui/gui.h"

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/gui/gui_pass.h"
#include "engine/scene/template.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace tide {
namespace {

constexpr Gui::Style kButton{.look = Gui::Look::Button, .fixedHeight = 40};

class Panel final : public GuiComponent {
public:
    void OnGUI() override {
        Gui::Window(0, {0, 0, 540, 600}, nullptr, [this] {
            Gui::Row([this] {
                if (Gui::Button("按钮", kButton)) ++presses;
                tab = Gui::Toolbar(tab, std::vector<std::string>{"日志", "资源"}, kButton);
            });
            filter = Gui::TextField(filter, {.look = Gui::Look::Field}, 300);
            scroll = Gui::ScrollArea(scroll, {500, 400}, 20, [this] {
                // Leaves through ScrollArea and Window while both are still open; the next frame
                // has to lay out normally all the same.
                if (fails) throw std::runtime_error("broken page");
                for (int i = 0; i < 100; ++i) Gui::Label(fmt::format("<color=yellow>第{}行</color>", i), {});
            });
        });
    }

    int presses = 0;
    int tab = 0;
    std::string filter = "key";
    Vec2 scroll{0};
    bool fails = false;
};

class GuiTest : public testing::Test {
protected:
    // Members are built before this body runs, so both frames include the panel and its captions
    // can be found.
    GuiTest() { player.Step(2); }

    Player player{{.scene = ""}};
    Ref<Panel> panel = Node::Create("Panel")->Add<Panel>();
};

TEST_F(GuiTest, WidgetsAnswerWithoutBeingDrawn) {
    player.Tap(FindGuiCaption("按钮").value());
    player.Tap(FindGuiCaption("资源").value());
    player.Type(FindGuiCaption("key").value(), "海螺");
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->tab, 1);
    EXPECT_EQ(panel->filter, "key海螺");

    // A row's caption is found only while it is in view: row 18 turns up after the drag by 250.
    EXPECT_FALSE(FindGuiCaption("第18行"));
    player.DragBy(FindGuiCaption("第10行").value(), {0, 250});
    EXPECT_NEAR(panel->scroll.y, 250, 30);
    EXPECT_TRUE(FindGuiCaption("第18行"));
}

TEST_F(GuiTest, KeepsTapsFromTheCanvasOnlyWhereAndWhileItIsShown) {
    const auto canvas = Template::Parse(R"(
        <Canvas><With.CanvasScaler/><With.CanvasRayCaster/><Graphic anchor="fill"><With.Button/></Graphic></Canvas>)");
    int clicks = 0;
    canvas->Instantiate()->GetInTree<Button>()->clicked.Add([&] { ++clicks; });
    // The window hangs from the top while taps count y from the bottom, so 700 lands on it and 100
    // falls below it.
    player.Tap(Vec2(200, 700));
    EXPECT_EQ(clicks, 0);
    player.Tap(Vec2(200, 100));
    EXPECT_EQ(clicks, 1);

    panel->SetEnabled(false);
    player.Tap(Vec2(200, 700));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(HasGuiToPaint());
}

TEST_F(GuiTest, SurvivesAPageThatThrows) {
    panel->fails = true;
    player.Step();
    EXPECT_EQ(TakeErrors("broken page"), 1);
    panel->fails = false;
    player.Step();
    EXPECT_TRUE(FindGuiCaption("第0行"));
}

}  // namespace
}  // namespace tide
