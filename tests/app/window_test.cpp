#include <cstdlib>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/canvas/button.h"
#include "engine/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/parse.h"
#include "platform/system.h"
#include "support/child_process.h"

namespace tide {
namespace {

/// A small red button, far enough from the middle that a wrong scale or a flipped axis misses it.
constexpr const char* kScreen = R"(
<Node>
  <Canvas>
    <With.CanvasScaler/><With.CanvasRayCaster/>
    <Button name="Go" pos="270 480" size="120 120"><With.Image color="#ff0000"/></Button>
  </Canvas>
</Node>)";

constexpr double kPatienceSeconds = 30;

Routine GiveUpLater() {
    while (Clock::RealTime() < kPatienceSeconds) co_await Seconds(1);
    System::RequestQuit();
}

/// The game's own host and loop, in a real window of a virtual X server.
class RealWindow : public testing::TestWithParam<glm::ivec2> {
protected:
    RealWindow() {
        m_server.WaitForOutput("\n");
        setenv("DISPLAY", (':' + std::string(Trim(m_server.Output()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~RealWindow() override {
        for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(variable);
    }

    ChildProcess m_server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null"}};
    TempFolder m_save;
};

TEST_P(RealWindow, AClickPressesTheButtonThatIsDrawnThere) {
    // One size is the window's first; for the other it is resized from outside.
    const glm::ivec2 size = GetParam();
    Host host({.saveFolder = m_save.Path(), .size = glm::ivec2(270, 480)});
    Scene::Open(*Template::Parse(kScreen), SceneMode::Replace);
    const Ref<Button> button = Scene::FindNode("Go")->Get<Button>();
    bool clicked = false;
    button->clicked.Add(Bind(button.Get(), [&] {
        clicked = true;
        System::RequestQuit();
    }));
    button->StartRoutine(GiveUpLater());

    const ChildProcess mouse(
        {"sh", "-c",
         fmt::format("exec xdotool search --sync --onlyvisible --all --pid {} --class . windowsize %1 {} {} sleep 0.5 "
                     "mousemove --window %1 {} {} click --repeat 100 --delay 300 1",
                     getpid(), size.x, size.y, size.x * 3 / 4, size.y / 4)});
    host.Run();

    EXPECT_TRUE(clicked) << mouse.Output();
    ASSERT_EQ(Display::Size(), size);
    host.Draw();
    EXPECT_EQ(Display::Capture().At(size.x * 3 / 4, size.y * 3 / 4), glm::ivec4(255, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(AtTwoSizes, RealWindow, testing::Values(glm::ivec2(270, 480), glm::ivec2(450, 800)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace tide
