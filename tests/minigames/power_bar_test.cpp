/*
 * Tests the power bar in a bare window: power is spread over cells, each change moves the cells,
 * and a short-lived tip tells the difference. Tests open a window with a starting power, send new
 * powers as Battle2UIPowerChange messages, let some time pass, then read the cell values and the
 * tip texts. The timing of the waits matters, because the cells take a while to settle and a tip
 * lasts 0.8 seconds.
 */
#include "minigames/frame/power_bar.h"

#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "minigames/frame/ui_hp_cell.h"
#include "support/player.h"
#include "support/shell.h"
#include "support/tables.h"
#include "ui/windows/canvas_window.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;

/// A mini-game window with nothing but its bar.
class BarWindow final : public CanvasWindow {
public:
    /// The user data says whether it shows tips.
    void OnCreate() override { bar.Create(*this, {.showTips = UserData<bool>()}); }

    // Public so that the tests can call InitContent and read the cells directly.
    PowerBar bar;
};
TIDE_WINDOW(BarWindow);

class PowerBarTest : public testing::Test {
protected:
    PowerBarTest() {
        // With MaxPower at 30, one full cell stands for 30 power in every test below.
        StartShell(player, [] { SetConstants("MaxPower,30"); });
    }

    // The bar is filled only after the window reports that it is prepared. The flag for tips
    // travels as the window's user data and is read when the window is created.
    Ref<BarWindow> Open(int powerNum, int power, bool showTips = true) {
        const Ref<BarWindow> window =
            WindowManager::Instance()->OpenWindow<BarWindow>("Samples/PowerBarSample", showTips);
        player.WaitUntil([&] { return window->IsPrepare(); });
        window->bar.InitContent(powerNum, power);
        return window;
    }

    // Carries the new total power, not the difference; the bar works out the change for its tip.
    static void Reply(int power) { SendMessage(BattleEvent::Battle2UIPowerChange{.Power = power}); }

    static std::vector<float> Fills(const Ref<BarWindow>& window) {
        std::vector<float> fills;
        for (const Ref<UIHPCell>& cell : window->bar.hpImageList) fills.push_back(cell->Value());
        return fills;
    }

    /// The texts of the tips that are afloat.
    static std::vector<std::string> Tips(const Ref<BarWindow>& window) {
        std::vector<std::string> texts;
        for (const Ref<Node>& child : window->Go()->Children()) {
            // The template bears the same name as the tips on show, so inactive nodes and those
            // already doomed have to be left out.
            if (child->Name() != "PowerChangeTips" || !child->IsActive() || child->IsDoomed()) continue;
            texts.push_back(child->GetInTree<Text>()->GetText());
        }
        return texts;
    }

    // Built before the fixture's constructor body runs, which is where the shell is started on it.
    Player player{{.scene = ""}};
};

TEST_F(PowerBarTest, HasACellForEachMaxPowerAndAtLeastOne) {
    // The number of cells is powerNum / 30 rounded down, but at least 1: 100 and 90 give 3, and 20
    // gives 1. Power then fills them in list order: 45 is 30 in the first and 15 of 30 in the
    // second.
    const struct {
        int powerNum;
        int power;
        std::vector<float> fills;
    } cases[] = {
        {100, 100, {1, 1, 1}},   // the excess beyond three cells is clamped away
        {90, 45, {1, 0.5f, 0}},  // a full cell, a half one, an empty one
        {20, 25, {0.8333f}},     // less than one cell's power still gives the template
        {90, -10, {0, 0, 0}},    // a power below zero empties every cell
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.powerNum);
        const Ref<BarWindow> window = Open(test.powerNum, test.power);
        std::vector<testing::Matcher<float>> fills;
        for (const float fill : test.fills) fills.push_back(FloatNear(fill, 1e-4f));
        EXPECT_THAT(Fills(window), ElementsAreArray(fills));
        EXPECT_THAT(Tips(window), testing::IsEmpty());
        // Each case opens a window of its own, and the pause gives the closed one time to go.
        window->Close();
        player.Wait(0.1);
    }
}

TEST_F(PowerBarTest, CellsFollowEveryReplyAndATipTellsTheChange) {
    const Ref<BarWindow> window = Open(90, 50);
    // From 50 to 47 is the -3 in the tip; 47 is one full cell plus 17 of 30.
    Reply(47);
    player.Wait(0.1);
    EXPECT_THAT(Tips(window), ElementsAre("体力<color=#FF956B>-3</color>"));
    player.Wait(0.6);
    EXPECT_THAT(Fills(window), ElementsAre(1, FloatNear(17.0f / 30, 1e-4f), 0));

    Reply(57);  // a refill during the game
    // By now 1.3 seconds have passed since the first reply, so its tip has gone and only +10 is
    // left. The power of 57 is 30 plus 27.
    player.Wait(0.6);
    EXPECT_THAT(Fills(window), ElementsAre(1, FloatNear(27.0f / 30, 1e-4f), 0));
    EXPECT_THAT(Tips(window), ElementsAre("体力<color=#FF956B>+10</color>"));

    Reply(-5);
    player.Step();
    player.Wait(1);
    EXPECT_THAT(Fills(window), ElementsAre(0, 0, 0));
    EXPECT_THAT(Tips(window), testing::IsEmpty()) << "each tip goes after its 0.8 s";
    // A rise from -5 to 30 must fill exactly one cell.
    Reply(30);
    player.Wait(0.6);
    EXPECT_THAT(Fills(window), ElementsAre(1, 0, 0)) << "the bar follows a rise from below zero";
}

TEST_F(PowerBarTest, TheTipFloatsDownAndAnUnchangedPowerShowsNone) {
    const Ref<BarWindow> window = Open(90, 50);
    Reply(50);
    player.Wait(0.1);
    EXPECT_THAT(Tips(window), testing::IsEmpty());
    Reply(40);
    // Searches afresh on each call and gives null when no tip is afloat, so the assertions can
    // tell whether it still exists.
    const auto tip = [&] {
        for (const Ref<Node>& child : window->Go()->Children()) {
            if (child->Name() == "PowerChangeTips" && child->IsActive()) return child;
        }
        return Ref<Node>();
    };
    ASSERT_TRUE(tip());
    const Ref<Node> templateTip = window->Find("PowerChangeTips");
    EXPECT_NEAR(glm::distance(tip()->Position(), templateTip->Position()), 0, 1e-3) << "it starts at its template";
    // Read before any time passes, since the tip is already there when Reply returns; this is the
    // height the fall is measured from.
    const float startY = tip()->GetRect().AnchoredPosition().y;
    // Just short of the tip's 0.8 seconds, so it still exists and has nearly finished its fall of
    // about 223.
    player.Wait(0.75);
    ASSERT_TRUE(tip());
    EXPECT_NEAR(tip()->GetRect().AnchoredPosition().y, startY - 223, 2);
}

TEST_F(PowerBarTest, TheDiggingWindowMovesOnlyItsCells) {
    const Ref<BarWindow> dig = Open(90, 50, false);
    // Two replies with no time between them: the cells must settle on the later one, 57, which is
    // 30 plus 27 of 30.
    Reply(47);
    Reply(57);
    player.Wait(0.6);
    EXPECT_THAT(Tips(dig), testing::IsEmpty());
    EXPECT_THAT(Fills(dig), ElementsAre(1, FloatNear(27.0f / 30, 1e-4f), 0));
}

}  // namespace
}  // namespace tide
