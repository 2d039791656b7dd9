#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace tide {
class Texture;
}

/// The immediate-mode GUI of the developer tools, shown over everything else. Its widgets may be called only during
/// the GUI pass (see `engine/gui/gui_pass.h`). Lengths are screen pixels, and y runs down from the top of the screen.
/// Captions may carry the tags of `engine/text/markup.h`.
namespace tide::Gui {

/// What is drawn behind a caption.
enum class Look { Plain, Button, Box, Field };

struct Style {
    Look look = Look::Plain;
    int fontSize = 24;
    /// 0 fits the caption.
    int fixedWidth = 0;
    int fixedHeight = 0;
};

/// A place on the screen.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

using Content = std::function<void()>;

// Widgets that stand alone, at a place of their own.

/// Lets taps through.
void Label(Area area, std::string_view text, const Style& style = {});
/// Whether it was pressed in this frame.
bool Button(Area area, std::string_view caption, const Style& style);
/// A panel that takes every tap on it. `background`, if any, is stretched over it.
void Window(int id, Area area, const Texture* background, const Content& content);

// Widgets inside a window, one below the other. A `width` of 0 leaves the width to the style.

/// Wraps at the window's edge.
void Label(std::string_view text, const Style& style, float width = 0);
bool Button(std::string_view caption, const Style& style, float width = 0);
/// Buttons that share the rest of the line. Returns the selected index.
int Toolbar(int selected, std::span<const std::string> captions, const Style& style);
/// Returns the text as edited in this frame.
std::string TextField(std::string_view text, const Style& style, float width = 0);
void Space(float length);
/// Sets the widgets of `content` side by side.
void Row(const Content& content);
/// Shows `content` scrolled to `position`, and returns where the wheel, the bars or a drag have moved that.
Vec2 ScrollArea(Vec2 position, Vec2 size, float barWidth, const Content& content);

}  // namespace tide::Gui
