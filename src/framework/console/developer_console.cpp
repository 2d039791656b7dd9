/*
 * Registered page factories gather in a table ordered by toolbar position, and `Initialize` turns
 * that table into live pages and their titles. From then on `Draw` shows either the open button or
 * the window, and `DrawWindow` runs as the window's content to draw the toolbar and the selected
 * page. A page registered after `Initialize` gets no instance, since only `Initialize` reads the
 * table.
 */
#include "framework/console/developer_console.h"

#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/console/console_gui.h"
#include "framework/module/orvex_log.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide::DeveloperConsole {
namespace {

constexpr float kBottomGap = 150;
constexpr Vec2 kOpenButtonOffset{20, 550};

struct PageClass {
    std::string_view title;
    std::unique_ptr<IConsoleWindow> (*make)();
};

// `pages` and `toolbarTitles` are filled in step, so `showIndex` serves both.
struct State {
    std::vector<std::unique_ptr<IConsoleWindow>> pages;
    std::vector<std::string> toolbarTitles;
    Asset<Texture> bgTexture;
    bool visible = false;
    int showIndex = 0;
};

Slot<State> g_console;

// The local static is built on first use, so registering works even before this file's own globals
// are ready. Pages of equal order all stay, in the order they registered.
std::multimap<int, PageClass>& PageClasses() {
    static std::multimap<int, PageClass> byOrder;
    return byOrder;
}

void DrawWindow() {
    State& console = *g_console;
    const ConsoleGUI::Styles& styles = ConsoleGUI::InitGlobalStyle();
    Gui::Row([&] {
        if (Gui::Button("X", styles.ButtonStyle, static_cast<float>(styles.ButtonStyle.fixedHeight)))
            console.visible = false;
        console.showIndex = Gui::Toolbar(console.showIndex, console.toolbarTitles, styles.ToolbarStyle);
    });
    // With no pages, `at(0)` would throw. A press on the close button still draws the page this
    // once, as `visible` is next read by `Draw`.
    if (!console.pages.empty()) console.pages.at(console.showIndex)->OnGUI();
}

}  // namespace

void Initialize() {
    State& console = *g_console;
    console.bgTexture = TryLoadAsset<Texture>("Resources/console_background");
    if (!console.bgTexture) OrvexLog::Warning("Not found console_background texture in Resources folder.");
    for (const auto& [order, page] : PageClasses()) {
        console.pages.push_back(page.make());
        console.toolbarTitles.emplace_back(page.title);
    }
}

void Draw() {
    State& console = *g_console;
    const Gui::Style& openStyle = ConsoleGUI::InitGlobalStyle().XStyle;
    const ScreenArea safe = Display::SafeArea();
    const Vec2 size(safe.width, safe.height);
    // Turns a y counted from the bottom into one counted from the top: with a screen height of
    // 2000, `safe.y` 60 and a safe height of 1840, the window starts at 100.
    const Vec2 corner(safe.x, Display::Size().y - safe.height - safe.y);
    if (console.visible)
        return Gui::Window(0, {corner.x, corner.y, size.x, size.y - kBottomGap}, console.bgTexture.get(), DrawWindow);

    const Vec2 place = corner + kOpenButtonOffset;
    const Vec2 buttonSize(openStyle.fixedWidth, openStyle.fixedHeight);
    console.visible = Gui::Button({place.x, place.y, buttonSize.x, buttonSize.y}, "X", openStyle);
}

bool RegisterPage(ConsoleAttribute attribute, std::unique_ptr<IConsoleWindow> (*make)()) {
    PageClasses().emplace(attribute.Order, PageClass{attribute.Title, make});
    return true;
}

}  // namespace tide::DeveloperConsole
