/*
 * Draws console widgets in styles scaled to the screen. Each widget gets its styles from
 * `InitGlobalStyle`, which builds them on first use and keeps them in a shared slot, so no set-up
 * call is needed. A later change of screen size does not rescale styles already built, whereas
 * `ScrollView` asks for the safe area at every call.
 */
#include "framework/console/console_gui.h"

#include <optional>

#include <fmt/format.h>

#include "platform/display.h"
#include "platform/slot.h"

namespace tide::ConsoleGUI {
namespace {

constexpr float kPortraitWidth = 1080;
constexpr float kLandscapeWidth = 1920;

Slot<std::optional<Styles>> g_styles;

Styles BuildStyles() {
    using enum Gui::Look;
    const Vec2 screen = Display::Size();
    // A portrait screen 540 wide gives 540 / 1080 = 0.5, so a font size of 28 becomes 14. A square
    // screen counts as landscape.
    const float scale = screen.x / (screen.y > screen.x ? kPortraitWidth : kLandscapeWidth);
    const auto scaled = [&](float size) { return ToInt(scale * size); };
    return {
        .HorizontalScrollbarStyle = {.fixedHeight = scaled(30)},
        .HorizontalScrollbarThumbStyle = {.fixedHeight = scaled(30)},
        .VerticalScrollbarStyle = {.fixedWidth = scaled(30)},
        .VerticalScrollbarThumbStyle = {.fixedWidth = scaled(30)},
        .XStyle = {.look = Button, .fontSize = scaled(38), .fixedWidth = scaled(60), .fixedHeight = scaled(60)},
        .ToolbarStyle = {.look = Button, .fontSize = scaled(28), .fixedHeight = scaled(40)},
        .ButtonStyle = {.look = Button, .fontSize = scaled(28), .fixedHeight = scaled(40)},
        .ToogleStyle1 = {.look = Button, .fontSize = scaled(26), .fixedHeight = scaled(35)},
        .ToogleStyle2 = {.look = Box, .fontSize = scaled(26), .fixedHeight = scaled(35)},
        .TextFieldStyle = {.look = Field, .fontSize = scaled(22), .fixedHeight = scaled(30)},
        .LableStyle = {.fontSize = scaled(24)},
        .RichLabelStyle = {.fontSize = scaled(24)},
        .RichLabelFontSize = scaled(24),
    };
}

void ColouredLable(std::string_view colour, std::string_view text) {
    const Styles& styles = InitGlobalStyle();
    // The size tag repeats the scaled font size of `RichLabelStyle`, so the two have to change
    // together.
    Gui::Label(fmt::format("<size={}><color={}>{}</color></size>", styles.RichLabelFontSize, colour, text),
               styles.RichLabelStyle);
}

}  // namespace

const Styles& InitGlobalStyle() {
    // The first star reaches the slot's optional, the second the styles inside it.
    if (!*g_styles) *g_styles = BuildStyles();
    return **g_styles;
}

void Lable(std::string_view text) {
    ColouredLable("white", text);
}

void RedLable(std::string_view text) {
    ColouredLable("red", text);
}

void YellowLable(std::string_view text) {
    ColouredLable("yellow", text);
}

bool Toggle(std::string_view name, bool checkFlag) {
    const Styles& styles = InitGlobalStyle();
    // Works as an exclusive or: true from the button returns the opposite of `checkFlag`, false
    // returns it unchanged. The caller has to keep the result, as no state is stored here.
    return Gui::Button(name, checkFlag ? styles.ToogleStyle1 : styles.ToogleStyle2) != checkFlag;
}

Vec2 ScrollView(Vec2 position, int offset, const Gui::Content& content) {
    const Styles& styles = InitGlobalStyle();
    const ScreenArea safe = Display::SafeArea();
    const int barWidth = styles.VerticalScrollbarStyle.fixedWidth;
    // Leaves room for the scrollbar, two toolbar rows and the caller's `offset`. At scale 1, a
    // safe area of 1920 by 1080 with an offset of 100 gives 1890 by 900.
    const Vec2 size(safe.width - barWidth, safe.height - 2 * styles.ToolbarStyle.fixedHeight - offset);
    return Gui::ScrollArea(position, size, static_cast<float>(barWidth), content);
}

}  // namespace tide::ConsoleGUI
