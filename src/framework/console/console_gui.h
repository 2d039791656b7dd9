#pragma once

#include <string_view>

#include "engine/core/maths.h"
#include "engine/gui/gui.h"

/// What the developer console's pages and the modules' status lines draw with: styles scaled to the screen, and a few
/// widgets in those styles. The drawing calls work only inside the console's window.
namespace tide::ConsoleGUI {

struct Styles {
    Gui::Style HorizontalScrollbarStyle;
    Gui::Style HorizontalScrollbarThumbStyle;
    Gui::Style VerticalScrollbarStyle;
    Gui::Style VerticalScrollbarThumbStyle;
    /// The button that opens the console.
    Gui::Style XStyle;
    Gui::Style ToolbarStyle;
    Gui::Style ButtonStyle;
    /// A toggle that is on.
    Gui::Style ToogleStyle1;
    /// A toggle that is off.
    Gui::Style ToogleStyle2;
    Gui::Style TextFieldStyle;
    Gui::Style LableStyle;
    Gui::Style RichLabelStyle;
    int RichLabelFontSize = 0;
};

/// Builds the styles for the screen as it is at the first call; they are never rebuilt.
const Styles& InitGlobalStyle();

/// One line in white, red or yellow.
void Lable(std::string_view text);
void RedLable(std::string_view text);
void YellowLable(std::string_view text);

/// Gives the flag, inverted when the button was pressed.
bool Toggle(std::string_view name, bool checkFlag);

/// Draws the content in a scroll area that fills the safe area but for the toolbar and `offset`, the height of what
/// the page draws above it. Gives the new scroll position.
Vec2 ScrollView(Vec2 position, int offset, const Gui::Content& content);

}  // namespace tide::ConsoleGUI
