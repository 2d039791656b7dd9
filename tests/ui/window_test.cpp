/*
 * Checks how the window manager stacks, hides, updates, loads and closes windows, above all when a
 * window's own hook opens or closes one. The windows are probes: they write their hooks into
 * g_script and then run the reaction that a test has planted there under the same key. A test thus
 * steers events through reactions and reads their order back from calls. Opening may return before
 * the layout has loaded, so tests settle before they look at a finished window.
 */
#include <gmock/gmock.h>

#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "platform/slot.h"
#include "support/log_watch.h"
#include "ui/shell_test.h"
#include "ui/ui_tools.h"
#include "ui/windows/canvas_window.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the probes have been told, and what they are to do then: both by "<window>.<hook>".
struct Script {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
};
Slot<Script> g_script;

struct Ping {};

class Probe : public CanvasWindow {
public:
    void OnCreate() override {
        OnClick("Sell", Bind(this, [this] { Note("Click"); }));
        EventGrouper.AddListener(this, &Probe::OnPing);
        // Noted last, so that a reaction to "Create" runs with the click handler and the event
        // listener already in place.
        Note("Create");
    }
    void OnRefresh() override { Note("Refresh"); }
    void OnUpdate() override {
        // Updates are counted and not written to calls, where a line for every frame would drown
        // the other hooks. The count goes up before the reaction, which may close this window.
        ++updates;
        React("Update");
    }
    void OnDestroy() override { Note("Destroy"); }

    int updates = 0;

private:
    void OnPing(const Ping&) { Note("Ping"); }
    std::string Key(std::string_view hook) const { return Format("{0}.{1}", WindowName(), hook); }
    void Note(std::string_view hook) {
        g_script->calls.push_back(Key(hook));
        React(hook);
    }
    void React(std::string_view hook) {
        // The entry is taken out of the map before it runs, so a reaction fires once. It also
        // stays alive while it runs, even if it leads to other hooks that search or change the
        // same map.
        if (const auto reaction = g_script->reactions.extract(Key(hook))) reaction.mapped()();
    }
};

// Windows are opened, found and closed by type, so each role in the tests needs a class of its
// own, though the behaviour is all in Probe.
class Hud final : public Probe {};
class First final : public Probe {};
class Second final : public Probe {};
class Full final : public Probe {};
class Tip final : public Probe {};
TIDE_WINDOW(Hud, .WindowLayer = EWindowLayer::HUD);
TIDE_WINDOW(First);
TIDE_WINDOW(Second);
TIDE_WINDOW(Full, .FullScreen = true);
TIDE_WINDOW(Tip, .WindowLayer = EWindowLayer::Tips);

class WindowTest : public ShellTest {
protected:
    WindowTest() { StartShell(player); }

    template <class T>
    static Ref<T> Open(std::any userData = {}) {
        return WindowManager::Instance()->OpenWindow<T>(kSampleLayout, std::move(userData));
    }
    void Settle() { player.Wait(0.5); }
    // Empties the list as it reads it, so each check covers only what has happened since the last
    // one.
    static std::vector<std::string> TakeCalls() { return std::exchange(g_script->calls, {}); }

    /// "<name> <depth>", bottom first, with the hidden ones in brackets.
    static std::vector<std::string> Stack() {
        std::vector<std::string> lines;
        for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
            lines.push_back(Format(window->Visible() ? "{0} {1}" : "({0} {1})", window->WindowName(), window->Depth()));
        }
        return lines;
    }
};

/// Each test runs with the layout in memory and with the layout still to load.
class WindowStackTest : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    WindowStackTest() {
        if (GetParam()) m_layout = ResourceManager::Instance()->LoadAssetSync<Template>(kSampleLayout);
    }

private:
    // Held for the length of the test, so that the layout stays loaded while windows open. In the
    // "Late" runs it stays empty.
    ScopedAssetHandle m_layout;
};
INSTANTIATE_TEST_SUITE_P(Layout, WindowStackTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Loaded" : "Late"; });

TEST_P(WindowStackTest, StacksByLayerAndThenByLastOpening) {
    Open<Tip>();
    const Ref<First> first = Open<First>(1);
    Open<Second>();
    Open<Hud>();
    // With the layout in memory the window is ready as soon as Open returns; otherwise it is not.
    EXPECT_EQ(first->IsPrepare(), GetParam());
    Settle();
    // Layers decide first, whatever the order of opening: Tip was opened first and is still on
    // top. Within a layer each later window lies 100 higher.
    EXPECT_THAT(Stack(), ElementsAre("Hud 100", "First 1000", "Second 1100", "Tip 20000"));
    EXPECT_TRUE(WindowManager::Instance()->IsTop<Tip>());
    EXPECT_TRUE(WindowManager::Instance()->IsTop<Second>(EWindowLayer::Panel));

    TakeCalls();
    UITools::CloseWindow<Tip>();
    player.Tap("Sell");
    // Opening a window that is already open returns the same one, refreshes it with the new data
    // and raises it. The taps before and after show the change: first Second gets the click, then
    // First.
    EXPECT_EQ(Open<First>(2), first);
    player.Tap("Sell");
    EXPECT_THAT(TakeCalls(), ElementsAre("Tip.Destroy", "Second.Click", "First.Refresh", "First.Click"));
    EXPECT_THAT(Stack(), ElementsAre("Hud 100", "Second 1000", "First 1100"));
    EXPECT_EQ(first->UserData<int>(), 2);
}

TEST_P(WindowStackTest, AFullScreenWindowHidesThoseUnderItUntilItCloses) {
    const Ref<Hud> hud = Open<Hud>();
    Open<First>();
    Open<Full>();
    Open<Second>();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("(Hud 100)", "(First 1000)", "Full 1100", "Second 1200"));
    EXPECT_FALSE(player.IsShown(hud->Find("Sell")));
    EXPECT_FALSE(hud->Interactable());
    const int updates = hud->updates;
    // A hidden window takes no input but is still updated, once per frame.
    player.Step(3);
    EXPECT_EQ(hud->updates, updates + 3);

    UITools::CloseWindow<Full>();
    // Closing brings the covered windows back and closes the gap in depth, so Second drops from
    // 1200 to 1100 without waiting for a frame.
    EXPECT_THAT(Stack(), ElementsAre("Hud 100", "First 1000", "Second 1100"));
    UITools::CloseWindow<First>();
    UITools::CloseWindow<Second>();
    EXPECT_TRUE(player.CanTap(hud->Find("Sell")));
}

TEST_P(WindowStackTest, AWindowClosesItselfInItsCreationAndOpensAnother) {
    g_script->reactions["Full.Create"] = [] {
        UITools::CloseWindow<Full>();
        Open<Second>();
    };
    Open<Hud>();
    const Ref<Full> full = Open<Full>();
    Settle();
    // The reference turns empty when the window is gone. As it closed during Create, it gets
    // Destroy but no Refresh.
    EXPECT_FALSE(full);
    EXPECT_THAT(TakeCalls(), ElementsAre("Hud.Create", "Hud.Refresh", "Full.Create", "Full.Destroy", "Second.Create",
                                         "Second.Refresh"));
    EXPECT_THAT(Stack(), ElementsAre("Hud 100", "Second 1000"));
}

TEST_F(WindowTest, AWindowMayCloseInAnyOfItsHandlers) {
    Open<Hud>();
    for (const std::string hook : {"Refresh", "Update", "Click", "Ping"}) {
        SCOPED_TRACE(hook);
        const Ref<Full> full = Open<Full>();
        Settle();
        const Ref<Node> layout = full->Go();
        // Planted after settling, or the Refresh of the first opening would already set it off.
        g_script->reactions["Full." + hook] = [full] { full->Close(); };
        // Closes the window once more from inside its own closing. The count below makes sure that
        // this does not run Destroy a second time.
        g_script->reactions["Full.Destroy"] = [] { UITools::CloseWindow<Full>(); };
        TakeCalls();
        if (hook == "Refresh") Open<Full>();
        if (hook == "Click") player.Tap("Sell");
        if (hook == "Ping") SendMessage(Ping{});
        player.Step();
        EXPECT_EQ(std::ranges::count(TakeCalls(), "Full.Destroy"), 1);
        EXPECT_FALSE(layout);
        EXPECT_THAT(Stack(), ElementsAre("Hud 100"));
        // The closed window must no longer listen, so only Hud answers.
        SendMessage(Ping{});
        EXPECT_THAT(TakeCalls(), ElementsAre("Hud.Ping"));
    }
}

TEST_F(WindowTest, AWindowAskedForWhileItClosesIsNotCreatedAgain) {
    Open<First>();
    Settle();
    TakeCalls();
    // The request comes while First is being destroyed, and must bring back neither the old window
    // nor a new one.
    g_script->reactions["First.Destroy"] = [] { Open<First>(); };
    UITools::CloseWindow<First>();
    EXPECT_THAT(TakeCalls(), ElementsAre("First.Destroy"));
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(WindowTest, TheUpdatePassEndsWhenAWindowOpensAnother) {
    Open<Hud>();
    const Ref<Tip> tip = Open<Tip>();
    Settle();
    const int updates = tip->updates;
    g_script->reactions["Hud.Update"] = [] { Open<First>(); };
    // In the first frame Hud opens First, which ends that pass before Tip's turn. Only the second
    // frame updates Tip, hence one more and not two.
    player.Step(2);
    EXPECT_EQ(tip->updates, updates + 1);
}

TEST_F(WindowTest, WhileLoadingAWindowTakesTheLatestDataOrClosesUnseen) {
    const Ref<First> first = Open<First>(1);
    // The second call meets a window that is still loading: it replaces the data, and the window
    // is created and refreshed once. Second is closed before it has loaded, so none of its hooks
    // run and it leaves no node on the desktop.
    Open<First>(2);
    Open<Second>();
    UITools::CloseWindow<Second>();
    EXPECT_FALSE(WindowManager::Instance()->IsLoadDone<First>());
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("First.Create", "First.Refresh"));
    EXPECT_EQ(first->UserData<int>(), 2);
    EXPECT_EQ(WindowManager::Instance()->Root()->UIDesktop()->ChildCount(), 1);
}

TEST_F(WindowTest, AWindowWithoutALayoutStaysInTheStackAndHidesNothing) {
    const Ref<Hud> hud = Open<Hud>();
    const Ref<UIWindow> full = UITools::OpenWindow("Full");
    Settle();
    EXPECT_EQ(TakeErrors("UIPanel/Full"), 1);
    // The missing layout is reported as an error, yet the window counts as done. Although Full is
    // a full-screen window, Hud stays usable, and closing Full runs no hook.
    EXPECT_TRUE(full->IsDone());
    EXPECT_TRUE(player.CanTap(hud->Find("Sell")));
    UITools::CloseWindow("Full");
    EXPECT_THAT(TakeCalls(), ElementsAre("Hud.Create", "Hud.Refresh"));

    EXPECT_FALSE(UITools::OpenWindow("Nobody"));
    EXPECT_EQ(TakeErrors("打开错误的窗口名::Nobody"), 1);
}

TEST_F(WindowTest, MissingElementsWarnOrThrow) {
    const Ref<First> first = Open<First>();
    Settle();
    EXPECT_FALSE(first->GetUIElement(""));
    EXPECT_FALSE(first->AddButtonListener("Buy", {}));
    EXPECT_EQ(TakeWarnings("Not found ui element : "), 1);
    // The element exists but has no button, so the warning names both the element and the
    // component.
    EXPECT_FALSE(first->GetUIComponent<Button>("Shell"));
    EXPECT_EQ(TakeWarnings("Not found ui component : Shell, Button"), 1);
    // Every marker has one, so only a path says which is meant.
    EXPECT_ANY_THROW(first->Find("GuideHand"));
    EXPECT_TRUE(first->Find("SellGuideArea/GuideHand"));
}

TEST_F(WindowTest, TheFacadeFormatsTextsAndTimes) {
    EXPECT_EQ(UITools::GetLanguage("UIPump_ChatReview"), "对话回顾");
    EXPECT_EQ(UITools::GetLanguage("No row {0}", 1), "No row {0}");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours are not turned into days: 360000
    // seconds give 100 hours, with three digits.
    EXPECT_EQ(UITools::getTimeString(3725), "01:02:05");
    EXPECT_EQ(UITools::getTimeString(360000), "100:00:00");
}

}  // namespace
}  // namespace tide
