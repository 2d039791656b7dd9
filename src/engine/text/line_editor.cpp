/*
 * Applies input events to a line held as code points, so that one step of the caret is one code
 * point. Typed and pasted text both go through `Insert`, which filters it and cuts it to length.
 * Unfinished input stays outside the content until it arrives as text. The caret never exceeds the
 * content's length, and when everything is selected it stands at the end.
 */
#include "engine/text/line_editor.h"

#include <algorithm>

#include "platform/system.h"
#include "platform/utf8.h"

namespace tide {
namespace {

constexpr char32_t kFullWidthZero = U'０';

/// What may be typed of a text. Input methods for Chinese give full-width digits, which count as digits.
std::string Admitted(std::string_view text, bool digitsOnly) {
    std::string admitted;
    for (char32_t code : Utf8::Decode(text)) {
        // For example U+FF13, the full-width three, lies 3 above the full-width zero and becomes a
        // plain 3.
        if (digitsOnly && code >= kFullWidthZero && code <= kFullWidthZero + 9) code = code - kFullWidthZero + U'0';
        // Without `digitsOnly` just control characters are dropped, so pasted line breaks and tabs
        // vanish and the text stays one line.
        const bool allowed = digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ' && code != U'\x7f';
        if (allowed) Utf8::Append(admitted, code);
    }
    return admitted;
}

}  // namespace

std::string LineEditor::Content() const {
    return Utf8::Encode(m_content);
}

void LineEditor::SetContent(std::string_view text) {
    m_content = Utf8::Decode(text);
    MoveCaret(m_content.size());
}

std::string LineEditor::Shown() const {
    return Utf8::Encode(std::u32string(m_content).insert(m_caret, m_composition));
}

void LineEditor::MoveCaret(std::size_t index) {
    m_caret = std::min(index, m_content.size());
    m_composition.clear();
    m_allSelected = false;
}

LineEditor::Outcome LineEditor::Apply(const InputEvent& event, const Rules& rules) {
    // Only the content is compared, so moving the caret or composing counts as unchanged.
    const std::u32string before = m_content;
    if (event.kind == InputEvent::Kind::Text) {
        Insert(event.text, rules);
    } else if (event.kind == InputEvent::Kind::Composition) {
        if (!rules.readOnly) m_composition = Utf8::Decode(event.text);
    } else if (event.kind == InputEvent::Kind::KeyDown && m_composition.empty()) {
        // While it composes, keys belong to the input method.
        if (event.key == Key::Enter || event.key == Key::Escape) return Outcome::Ended;
        ApplyKey(event, rules);
    }
    return m_content == before ? Outcome::Unchanged : Outcome::Changed;
}

void LineEditor::Insert(std::string_view text, const Rules& rules) {
    m_composition.clear();
    const std::string admitted = Admitted(text, rules.digitsOnly);
    // Checked before the selection is replaced, so a paste with nothing admissible in it leaves
    // the selected content alone.
    if (rules.readOnly || admitted.empty()) return;
    if (m_allSelected) SetContent({});

    // With a limit of 10 and 8 units in use there is room for 2, which a single emoji beyond the
    // basic plane fills. `SetContent` ignores the limit, so the difference can be negative.
    const int room = std::max(rules.maxLength - Utf8::Utf16Length(Content()), 0);
    const std::u32string added = Utf8::Decode(rules.maxLength > 0 ? Utf8::Utf16Prefix(admitted, room) : admitted);
    m_content.insert(m_caret, added);
    m_caret += added.size();
}

void LineEditor::Erase(std::size_t index) {
    if (m_allSelected) return SetContent({});
    if (index >= m_content.size()) return;
    m_content.erase(index, 1);
    // Backspace passes the index before the caret, which thus steps back; Delete passes the caret
    // itself, which stays.
    m_caret = index;
}

void LineEditor::ApplyKey(const InputEvent& event, const Rules& rules) {
    if (event.control) return ApplyShortcut(event.key, rules);
    switch (event.key) {
        // With everything selected, Left goes to the start. Right needs no such case, as
        // `MoveCaret` clamps it to the end.
        case Key::Left: return MoveCaret(m_caret > 0 && !m_allSelected ? m_caret - 1 : 0);
        case Key::Right: return MoveCaret(m_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(m_content.size());
        case Key::Backspace:
            if (!rules.readOnly && m_caret > 0) Erase(m_caret - 1);
            return;
        case Key::Delete:
            if (!rules.readOnly) Erase(m_caret);
            return;
        default: return;
    }
}

void LineEditor::ApplyShortcut(Key key, const Rules& rules) {
    if (key == Key::V) {
        Insert(System::Clipboard(), rules);
    } else if (key == Key::C && !m_content.empty()) {
        System::SetClipboard(Content());
    } else if (key == Key::A) {
        MoveCaret(m_content.size());
        // Set after `MoveCaret`, which clears it. Empty content never counts as selected, so
        // Backspace can rely on a caret above 0.
        m_allSelected = !m_content.empty();
    }
}

}  // namespace tide
