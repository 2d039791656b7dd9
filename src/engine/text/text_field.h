#pragma once

#include <string>

#include "engine/canvas/canvas_component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/text/line_editor.h"

namespace tide {

class Text;

/// A line that the player can type into. A tap starts the editing; Enter, Escape or a tap elsewhere ends it. It shows
/// itself through three descendants, as the kit's part of the same name arranges them: a label that fills a masked
/// rect, a caret inside that label, and a placeholder. The label shows its text as typed, with no tags read.
class TextField final : public CanvasComponent, public ClickHandler {
public:
    /// After each edit by the player.
    Signal<const std::string&> changed;
    Signal<const std::string&> ended;

    const std::string& GetText() const { return m_text; }
    /// Raises no signal, and is not held to the rules for typing.
    void SetText(std::string text);
    void SetReadOnly(bool readOnly) { m_rules.readOnly = readOnly; }

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnRead() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEditing(); }

private:
    void OnUpdate() override;

    bool WasPressedElsewhere() const;
    void Show();
    void ShowCaret();

    std::string m_text;
    LineEditor::Rules m_rules;
    Ref<Text> m_label;
    Ref<Node> m_placeholder;
    Ref<Node> m_caret;

    LineEditor m_editor;
    bool m_editing = false;
    float m_secondsSinceInput = 0;
    /// How far the label has moved left to keep the caret in sight.
    float m_scroll = 0;
};

}  // namespace tide
