/*
 * Plays the game as a developer would, through taps, typing and drags, and checks the GM panel and
 * the in-game console. Each test starts its own Player from a save at level 1004 and waits for the
 * home screen before it touches anything. The panel's controls are found by node path, the
 * console's by the caption on them. The last test leaves out developerMode and expects none of the
 * tools.
 */
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "devtools/show_fps.h"
#include "platform/clock.h"
#include "support/game.h"

// A game started with the developer tools, and one without.
namespace tide {
namespace {

/// Taps a console button by its caption and lets the console redraw.
void Press(Player& player, const std::string& caption) {
    player.Tap(Target::Caption(caption));
    player.Wait(0.2);
}

TEST(DeveloperJourney, TheGMPanelAddsCoinsAndShowsTheFrameRate) {
    Player player({.developerMode = true, .prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Tap("UIHome/BtnGM");
    player.WaitFor("UIGM/InputField");
    player.Wait(0.5);
    player.Type("UIGM/InputField", "50");
    player.Tap("UIGM/BtnAddCoin");
    player.Wait(0.3);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 50);

    // The text must be absent first, or seeing it later would not prove that the button brought
    // it. The same button hides it again.
    EXPECT_FALSE(player.Sees("FPS:"));
    player.Tap("UIGM/BtnShowFPS");
    player.Wait(1.2);
    EXPECT_TRUE(player.Sees("FPS:"));
    EXPECT_GT(ShowFPS::instance()->Fps(), 0);
    player.Tap("UIGM/BtnShowFPS");
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("FPS:"));
}

TEST(DeveloperJourney, TheConsoleOpensSwitchesPagesAndChangesTheTimeScale) {
    Player player({.developerMode = true, .prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    Press(player, "X");
    EXPECT_TRUE(player.Sees("游戏日志"));
    Press(player, "游戏日志");
    EXPECT_TRUE(player.Sees("Warning"));
    Press(player, "应用详情");
    EXPECT_TRUE(player.Sees("Time Scale : 1"));
    Press(player, "+");
    // One tap goes up one level, and the level above 1 is 2. The clock and the caption are checked
    // apart, since either could change without the other.
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 2);
    EXPECT_TRUE(player.Sees("Time Scale : 2"));
    Press(player, "Reset");
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
    // The facts of the machine follow, further down the page.
    EXPECT_TRUE(player.Sees("Application Persistent Path : "));
    // Still out of view here, which proves that the drag is what reveals it.
    EXPECT_FALSE(player.Sees("Battery Status : "));
    // The drag needs a caption to take hold of, so this line must be in view and the test must run
    // on a desktop.
    player.DragBy(Target::Caption("Device Type : Desktop"), {0, 900});
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("Reserved Total Memory : "));
    EXPECT_TRUE(player.Sees("Battery Status : "));

    Press(player, "资源系统");
    EXPECT_TRUE(player.Sees("加载器总数"));
    EXPECT_TRUE(player.Sees("资源名称"));
    Press(player, "游戏对象池");
    EXPECT_TRUE(player.Sees("池总数"));
    // Closed and opened again, the console keeps its page.
    Press(player, "X");
    // The same button closes and opens the console, so the page has to vanish before its return
    // means anything.
    EXPECT_FALSE(player.Sees("池总数"));
    Press(player, "X");
    EXPECT_TRUE(player.Sees("池总数"));
}

TEST(DeveloperJourney, NothingOfTheToolsShowsWithoutTheFlag) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    // Waiting for home comes first; before that, the tools would be missing with or without the
    // flag.
    AwaitHome(player);
    EXPECT_FALSE(player.IsShown("UIHome/BtnGM"));
    EXPECT_FALSE(player.IsShown(Target::Caption("X")));
    EXPECT_FALSE(ShowFPS::instance());
}

}  // namespace
}  // namespace tide
