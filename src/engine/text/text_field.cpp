/*
 * Feeds the frame's input events to a line editor and shows its content through a label, a caret
 * and an optional placeholder. A click or a call starts the editing; from then on each update
 * applies the events, copies changed content into the stored text and raises the signals.
 * Beginning, ending, updating and setting the text all finish in one refresh, which also places
 * the caret and scrolls the label. A slot shared by all fields remembers the one edited last, so
 * that starting one field ends another.
 */
#include "engine/text/text_field.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/canvas/canvas_space.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {

TIDE_COMPONENT(TextField);

namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;
/// Of the caret when it widens over selected or unfinished text.
constexpr float kHighlightAlpha = 0.3f;

Slot<Ref<TextField>> g_edited;

}  // namespace

void TextField::SetText(std::string text) {
    m_text = std::move(text);
    m_editor.SetContent(m_text);
    Show();
}

void TextField::BeginEditing() {
    if (m_editing || !IsRunning()) return;
    // The other field has to end first: its ending stops the display's text input, which would
    // otherwise cut off the input started below. A remembered field that has ended already returns
    // at once.
    if (*g_edited) (*g_edited)->EndEditing();
    *g_edited = this;
    m_editing = true;
    m_secondsSinceInput = 0;
    m_editor.SetContent(m_text);
    const Box2 box = ScreenBox(GetRect());
    Display::StartTextInput({ToInt(box.min.x), ToInt(box.min.y), ToInt(box.Size().x), ToInt(box.Size().y)});
    Show();
}

void TextField::EndEditing() {
    // The flag falls before anything else happens, so a nested or repeated call does nothing and
    // `ended` is raised once for each editing.
    if (!std::exchange(m_editing, false)) return;
    Display::StopTextInput();
    Show();
    ended(std::string(m_text));
}

void TextField::OnPointerClick(const PointerEvent& event) {
    // Measured before the editing starts, which scrolls the label.
    const float x = m_label->GetNode().ToLocal(event.hitPoint).x - m_label->LayoutOrigin().x;
    // The caret goes after each character whose middle lies left of the tap: with middles at 10,
    // 30 and 50, a tap at 35 gives 2.
    const auto before = std::ranges::count_if(m_label->CurrentLayout().glyphs,
                                              [x](const PlacedGlyph& glyph) { return glyph.Cell().Center().x < x; });
    BeginEditing();
    if (event.hit) m_editor.MoveCaret(static_cast<std::size_t>(before));
}

bool TextField::WasPressedElsewhere() const {
    return Input::PointerPressed() && !ScreenBox(GetRect()).Contains(Input::PointerPosition());
}

void TextField::OnUpdate() {
    if (!m_editing) return;
    m_secondsSinceInput += Clock::UnscaledDelta();
    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::PointerMove) m_secondsSinceInput = 0;
        const LineEditor::Outcome outcome = m_editor.Apply(event, m_rules);
        if (outcome == LineEditor::Outcome::Ended) EndEditing();
        if (outcome == LineEditor::Outcome::Changed) {
            // Stored before the signal, so that a listener which calls `GetText` reads the new
            // text.
            m_text = m_editor.Content();
            changed(m_editor.Content());
        }
        // Enter or a listener may have ended the editing, and what follows in the same frame must
        // not be typed.
        if (!m_editing) break;
    }
    if (WasPressedElsewhere()) EndEditing();
    Show();
}

void TextField::Show() {
    // While a whole window is being destroyed, these go first.
    if (!m_label || !m_caret) return;
    m_label->SetText(m_editing ? m_editor.Shown() : m_text);
    if (m_placeholder) m_placeholder->SetActive(m_label->GetText().empty());
    if (m_editing) {
        ShowCaret();
    } else {
        m_caret->SetActive(false);
        m_scroll = 0;
    }
    m_label->GetRect().SetAnchoredPosition({-m_scroll, 0});
}

void TextField::ShowCaret() {
    const TextLayout& layout = m_label->CurrentLayout();
    const std::size_t caret = m_editor.ShownCaret();
    const float right = layout.PenAfter(caret);
    // With the caret after 5 characters, 3 of them still being composed, the highlight runs from
    // the pen after 2 to the pen after 5. With nothing selected or composed, both ends meet and a
    // plain caret is left.
    const float left = m_editor.IsAllSelected() ? 0 : layout.PenAfter(caret - m_editor.CompositionLength());
    const bool highlights = left < right;

    const float room = std::max(m_label->GetRect().Width() - kCaretWidth, 0.0f);
    // First no further than the text's end needs, so that deleting pulls the text back, then just
    // enough to see the caret. In a room of 300, a text 500 wide scrolls by 200 at most, and a
    // caret at 450 needs at least 150.
    m_scroll = std::min(m_scroll, std::max(layout.size.x - room, 0.0f));
    m_scroll = std::clamp(m_scroll, right - room, right);

    m_caret->SetActive(highlights || std::fmod(m_secondsSinceInput, kBlinkSeconds) < kBlinkSeconds / 2);
    m_caret->Get<Graphic>()->SetAlpha(highlights ? kHighlightAlpha : 1);
    m_caret->GetRect().SetAnchoredPosition({left, 0});
    m_caret->GetRect().SetSize({std::max(right - left, kCaretWidth), LineHeight(m_label->FontSize())});
}

void TextField::Describe(Fields& fields) {
    fields("text", m_text);
    fields("maxLength", m_rules.maxLength);
    fields("digitsOnly", m_rules.digitsOnly);
    fields("readOnly", m_rules.readOnly);
    fields("label", m_label);
    fields("placeholder", m_placeholder);
    fields("caret", m_caret);
}

void TextField::OnRead() {
    if (!m_label || !m_caret || !m_caret->Get<Graphic>()) {
        throw std::runtime_error("a text field needs a label, and a caret that is a graphic");
    }
    // What the player types shows as typed: a "<b>" in it is two letters and a bracket, never a tag.
    m_label->SetReadsTags(false);
}

}  // namespace tide
