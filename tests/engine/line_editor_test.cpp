/*
 * Feeds hand-made input events to a LineEditor and checks the text it shows or the outcome it
 * returns. Typed text is final, while a composition is provisional: it is shown at the caret, and
 * the next typed text replaces it. Rules are passed with each event and not kept by the editor's
 * content.
 */
#include "engine/text/line_editor.h"

#include <gtest/gtest.h>

#include "platform/system.h"

namespace tide {
namespace {

InputEvent Typed(std::string text) {
    return {.kind = InputEvent::Kind::Text, .text = std::move(text)};
}

InputEvent Composing(std::string text) {
    return {.kind = InputEvent::Kind::Composition, .text = std::move(text)};
}

InputEvent Pressed(Key key, bool control = false) {
    return {.kind = InputEvent::Kind::KeyDown, .key = key, .control = control};
}

TEST(LineEditor, EditsKeepToTheRules) {
    System::SetClipboard("3\n4a5");
    const InputEvent paste = Pressed(Key::V, true);
    const InputEvent back = Pressed(Key::Backspace);
    // Each case starts from "12" with the caret at the end. A pasted line break is dropped. While
    // "hai" is being composed, Backspace leaves the text alone. With a limit of 4 the shell does
    // not fit after "12a", since it counts as more than one, but the later "b" does. Content
    // already over the limit is not cut, only added to no further. Under digitsOnly a full-width ６
    // is taken as 6.
    const struct {
        LineEditor::Rules rules;
        std::vector<InputEvent> events;
        const char* shown;
    } cases[] = {
        {{}, {Typed("海螺"), Pressed(Key::Left), back, Typed("田")}, "12田螺"},
        {{}, {Pressed(Key::Home), back, Pressed(Key::Delete), Pressed(Key::End), Pressed(Key::Delete)}, "2"},
        {{}, {paste}, "1234a5"},
        {{}, {Pressed(Key::A, true), Typed("x")}, "x"},
        {{}, {Pressed(Key::Left), Composing("hai"), back}, "1hai2"},
        {{}, {Composing("hai"), Typed("海")}, "12海"},
        {{.maxLength = 4}, {Typed("a🐚"), Typed("bc")}, "12ab"},
        {{.maxLength = 1}, {Typed("a")}, "12"},
        {{.digitsOnly = true}, {paste, Typed("６x")}, "123456"},
        {{.readOnly = true}, {Typed("a"), back, paste, Composing("a"), Pressed(Key::A, true), back}, "12"},
    };
    for (const auto& [rules, events, shown] : cases) {
        LineEditor editor;
        editor.SetContent("12");
        for (const InputEvent& event : events) editor.Apply(event, rules);
        EXPECT_EQ(editor.Shown(), shown);
    }
}

TEST(LineEditor, EnterBelongsToTheInputMethodWhileItComposes) {
    LineEditor editor;
    EXPECT_EQ(editor.Apply(Composing("hai"), {}), LineEditor::Outcome::Unchanged);
    // During composition this Enter does not end the input; the same key does so once the text is
    // final.
    EXPECT_EQ(editor.Apply(Pressed(Key::Enter), {}), LineEditor::Outcome::Unchanged);
    EXPECT_EQ(editor.Apply(Typed("海"), {}), LineEditor::Outcome::Changed);
    EXPECT_EQ(editor.Apply(Pressed(Key::Enter), {}), LineEditor::Outcome::Ended);
}

}  // namespace
}  // namespace tide
