/*
 * Builds the widgets from invisible ImGui items, and draws their shapes and captions itself. A
 * widget fetches the current GuiFrame, which opens the ImGui frame if need be, takes its place in
 * the row or column, submits an item for size and input, and then draws over that item's
 * rectangle. The row count, the scroll positions and the field being edited live in the GuiFrame,
 * so they are shared by the widgets of a pass. Calls that ask about the last item must come before
 * another item is submitted.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/gui_frame.h"
#include "engine/input/input.h"
#include "engine/text/font.h"
#include "platform/display.h"

namespace tide::Gui {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr float kDefaultFieldWidth = 200;
constexpr ImU32 kButtonColor = IM_COL32(23, 115, 156, 235);
constexpr ImU32 kSelectedColor = IM_COL32(199, 125, 10, 255);
constexpr ImU32 kPressedColor = IM_COL32(56, 182, 224, 255);
constexpr ImU32 kBoxColor = IM_COL32(50, 58, 66, 235);
constexpr ImU32 kFieldColor = IM_COL32(38, 52, 64, 255);
constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse;

Vec2 ToVec(ImVec2 vector) {
    return {vector.x, vector.y};
}

ImU32 ColorOf(Look look) {
    switch (look) {
        case Look::Button: return kButtonColor;
        case Look::Box: return kBoxColor;
        case Look::Field: return kFieldColor;
        // Zero is fully transparent, and ImGui adds no shape for it, so a plain look costs
        // nothing.
        default: return 0;
    }
}

/// Ends the window also when its content throws.
class OpenWindow {
public:
    // Fetching the current frame comes first, because it may have to start the ImGui frame that
    // Begin needs. The covered area is recorded for GuiFrame::Covers.
    OpenWindow(const std::string& name, Area area, ImGuiWindowFlags flags) : m_frame(GuiFrame::Current()) {
        m_frame.Cover(area);
        ImGui::SetNextWindowPos({area.x, area.y});
        ImGui::SetNextWindowSize({area.width, area.height});
        ImGui::Begin(name.c_str(), nullptr, kFixedWindow | flags);
    }
    ~OpenWindow() {
        // A throw inside Row or Toolbar skips their own restoring of the count, so it is reset
        // here.
        m_frame.rowLength = -1;
        ImGui::End();
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

private:
    GuiFrame& m_frame;
};

// Closes the child window on leaving the scope, also when the content throws.
struct ChildEnder {
    ~ChildEnder() { ImGui::EndChild(); }
};

/// Moves to where the next widget goes.
GuiFrame& NextWidget() {
    GuiFrame& frame = GuiFrame::Current();
    // In a row, the first widget finds 0 and stays where it is; later ones find 1 or more and join
    // the line. Outside rows the count stays negative.
    if (frame.rowLength >= 0 && frame.rowLength++ > 0) ImGui::SameLine();
    return frame;
}

/// Widgets are told apart by their place, since captions repeat.
std::string IdAtCursor() {
    // The position is relative to the window's content, so scrolling does not change it, but a
    // widget that moves in the layout gets a new id. Call it after NextWidget, which may move the
    // cursor.
    return fmt::format("{} {}", ImGui::GetCursorPosX(), ImGui::GetCursorPosY());
}

// An explicit width wins over the style's, and that over the fitted one. The minimum of 1 is
// needed because ImGui asserts that an invisible button has no zero side.
ImVec2 SizeOf(const Style& style, float width, Vec2 fitted) {
    if (width <= 0) width = style.fixedWidth > 0 ? static_cast<float>(style.fixedWidth) : fitted.x;
    const float height = style.fixedHeight > 0 ? static_cast<float>(style.fixedHeight) : fitted.y;
    return {std::max(width, 1.0f), std::max(height, 1.0f)};
}

void FillLastWidget(ImU32 color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), color,
                                              ImGui::GetStyle().FrameRounding);
}

bool ButtonInColor(std::string_view caption, const Style& style, float width, ImU32 color) {
    GuiFrame& frame = NextWidget();
    const auto layout = frame.LayOut(caption, style.fontSize, TextFormat::kUnlimited);
    const ImVec2 size = SizeOf(style, width, layout->size + 2 * kPadding);
    // True in the frame in which the pointer is released over the button, not when it goes down.
    const bool pressed = ImGui::InvisibleButton(IdAtCursor().c_str(), size);
    if (ImGui::IsItemVisible()) {
        FillLastWidget(ImGui::IsItemActive() ? kPressedColor : color);
        // Centres the caption: 60 wide in a button of 100, it starts 20 from the left.
        const Vec2 position = ToVec(ImGui::GetItemRectMin()) + (ToVec(size) - layout->size) / 2.0f;
        frame.AddCaption(*ImGui::GetWindowDrawList(), {layout, position});
    }
    return pressed;
}

void StartEditing(GuiFrame& frame, ImGuiID id, std::string_view text) {
    frame.editedField = id;
    frame.editor.SetContent(text);
    // The text input area is measured from the bottom of the screen, while ImGui measures from the
    // top. On a screen 720 high, a field whose lower edge is at 130 has its corner at 590.
    const glm::ivec2 corner(ImGui::GetItemRectMin().x, ImGui::GetIO().DisplaySize.y - ImGui::GetItemRectMax().y);
    const glm::ivec2 size(ToVec(ImGui::GetItemRectSize()));
    Display::StartTextInput({corner.x, corner.y, size.x, size.y});
}

/// Applies this frame's keys. False once the editing is over.
bool KeepEditing(LineEditor& editor, std::string_view text) {
    // The caller's text wins: if it differs from what the editor returned last, the editor starts
    // again from it before the keys are applied.
    if (editor.Content() != text) editor.SetContent(text);
    for (const InputEvent& event : Input::Events()) {
        if (editor.Apply(event, {}) == LineEditor::Outcome::Ended) return false;
    }
    // A click elsewhere ends the editing. The active item is still the field's own button, as
    // nothing has been submitted since.
    return !ImGui::IsMouseClicked(0) || ImGui::IsItemActive();
}

void ShowFieldText(GuiFrame& frame, std::string_view text, int fontSize, bool edited) {
    const TextFormat format{.size = static_cast<float>(fontSize), .bold = false};
    // Does not go through GuiFrame::LayOut, which would parse the typed text as markup.
    const auto layout = std::make_shared<TextLayout>(LayOutText(MainFont(), PlainMarkup(text), format));
    const Vec2 size = ToVec(ImGui::GetItemRectSize());
    const float height = LineHeight(format.size);
    const float caret = edited ? layout->PenAfter(frame.editor.ShownCaret()) : 0;
    // Shifts the text left just enough to keep the caret in view. In a field 200 wide with the
    // caret at 250, the shift is 62, so the caret stands at 194. Unedited text shows its
    // beginning.
    const float scroll = std::max(caret + 2 * kPadding - size.x, 0.0f);
    const Vec2 at = ToVec(ImGui::GetItemRectMin()) + Vec2(kPadding - scroll, (size.y - height) / 2);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), true);
    frame.AddCaption(list, {layout, at});
    if (edited) list.AddRectFilled({at.x + caret, at.y}, {at.x + caret + kCaretWidth, at.y + height}, IM_COL32_WHITE);
    list.PopClipRect();
}

}  // namespace

// Draws on the foreground list without opening a window or covering an area, which is why it takes
// no taps. Text that runs below the area is cut off.
void Label(Area area, std::string_view text, const Style& style) {
    GuiFrame& frame = GuiFrame::Current();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.PushClipRect({area.x, area.y}, {area.x + area.width, area.y + area.height});
    frame.AddCaption(list, {frame.LayOut(text, style.fontSize, area.width), {area.x, area.y}});
    list.PopClipRect();
}

bool Button(Area area, std::string_view caption, const Style& style) {
    // The place names the window, so two buttons at the same corner would share one.
    const OpenWindow window(fmt::format("button {} {}", area.x, area.y), area, ImGuiWindowFlags_NoBackground);
    Style sized = style;
    // The flowing Button takes only a width, so the height has to travel in the style.
    sized.fixedHeight = ToInt(area.height);
    return Button(caption, sized, area.width);
}

void Window(int id, Area area, const Texture* background, const Content& content) {
    const OpenWindow window(fmt::format("window {}", id), area, background ? ImGuiWindowFlags_NoBackground : 0);
    if (background) {
        // Drawn before the content, so it lies behind it. The draw list keeps the bare pointer, so
        // the texture must live until the GUI has been painted.
        ImGui::GetWindowDrawList()->AddImage(const_cast<Texture*>(background), {area.x, area.y},
                                             {area.x + area.width, area.y + area.height});
    }
    content();
}

void Label(std::string_view text, const Style& style, float width) {
    GuiFrame& frame = NextWidget();
    const auto layout = frame.LayOut(text, style.fontSize, width > 0 ? width : ImGui::GetContentRegionAvail().x);
    ImGui::Dummy(SizeOf(style, width, layout->size));
    if (!ImGui::IsItemVisible()) return;
    FillLastWidget(ColorOf(style.look));
    frame.AddCaption(*ImGui::GetWindowDrawList(), {layout, ToVec(ImGui::GetItemRectMin())});
}

bool Button(std::string_view caption, const Style& style, float width) {
    return ButtonInColor(caption, style, width, ColorOf(style.look));
}

int Toolbar(int selected, std::span<const std::string> captions, const Style& style) {
    // Returns before taking a place in the row, and keeps the division below from a count of zero.
    if (captions.empty()) return selected;
    GuiFrame& frame = NextWidget();
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // One gap fewer than buttons is needed, hence the gap added first. With 296 left, a gap of 4
    // and 3 captions, each gets 300 / 3 - 4 = 96, and 3 * 96 + 2 * 4 fills the 296.
    const float width = (ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(captions.size()) - gap;

    const int outerRow = std::exchange(frame.rowLength, 0);
    int chosen = selected;
    for (int i = 0; i < std::ssize(captions); ++i) {
        // The highlight follows the index passed in, so a new choice lights up once the caller
        // passes it back. An index out of range highlights none.
        if (ButtonInColor(captions[i], style, width, i == selected ? kSelectedColor : ColorOf(style.look))) chosen = i;
    }
    frame.rowLength = outerRow;
    return chosen;
}

std::string TextField(std::string_view text, const Style& style, float width) {
    GuiFrame& frame = NextWidget();
    const std::string name = IdAtCursor();
    const ImGuiID id = ImGui::GetID(name.c_str());
    const Vec2 fitted(kDefaultFieldWidth, LineHeight(static_cast<float>(style.fontSize)) + kPadding);
    if (ImGui::InvisibleButton(name.c_str(), SizeOf(style, width, fitted))) StartEditing(frame, id, text);
    FillLastWidget(ColorOf(style.look));

    if (frame.editedField != id) {
        ShowFieldText(frame, text, style.fontSize, false);
        return std::string(text);
    }
    // False makes GuiFrame::End close the editing. This frame's content is still returned below.
    frame.editedFieldShown = KeepEditing(frame.editor, text);
    ShowFieldText(frame, frame.editor.Shown(), style.fontSize, frame.editedFieldShown);
    return frame.editor.Content();
}

void Space(float length) {
    const bool inRow = NextWidget().rowLength >= 0;
    ImGui::Dummy(inRow ? ImVec2(length, 0) : ImVec2(0, length));
}

void Row(const Content& content) {
    GuiFrame& frame = NextWidget();
    // The row has already counted as one widget of the outer row. Starting at 0 keeps its first
    // widget from joining the line a second time.
    const int outerRow = std::exchange(frame.rowLength, 0);
    content();
    frame.rowLength = outerRow;
}

Vec2 ScrollArea(Vec2 position, Vec2 size, float barWidth, const Content& content) {
    GuiFrame& frame = NextWidget();
    const std::string name = IdAtCursor();
    // The reference stays valid while nested areas add entries, since an unordered_map does not
    // move its elements.
    Vec2& left = frame.scrollPositions[ImGui::GetID(name.c_str())];
    const ImVec2 room = ImGui::GetContentRegionAvail();

    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barWidth);
    // Only a position that differs from the one returned last is the caller's own change. Setting
    // it every time would undo what the wheel has just scrolled.
    if (position != left) ImGui::SetNextWindowScroll({position.x, position.y});
    ImGui::BeginChild(name.c_str(), {std::min(size.x, room.x), std::min(size.y, room.y)}, false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    // Popped before the content runs, so that neither nested areas nor a throw are left with this
    // bar width.
    ImGui::PopStyleVar();
    const ChildEnder ender;
    content();

    // ImGui makes the window's MoveId active when a press lands on its empty background, so a drag
    // begun on a widget does not scroll.
    const bool onBackground = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                              ImGui::GetActiveID() == ImGui::GetCurrentWindow()->MoveId;
    if (onBackground && ImGui::IsMouseDragging(0)) ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    // SetScrollY takes effect when the child next begins, so a drag shows in the result one frame
    // later. The value is read before the child is closed.
    return left = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

}  // namespace tide::Gui
