#pragma once

#include <string>
#include <string_view>

#include "platform/input.h"

namespace tide {

/// One line of text being typed: its characters, the caret and the input method's unfinished text. It knows nothing
/// of where it is shown.
class LineEditor {
public:
    struct Rules {
        /// In UTF-16 units; 0 for no limit.
        int maxLength = 0;
        bool digitsOnly = false;
        bool readOnly = false;
    };

    enum class Outcome { Unchanged, Changed, Ended };

    std::string Content() const;
    /// Puts the caret at the end.
    void SetContent(std::string_view text);
    Outcome Apply(const InputEvent& event, const Rules& rules);

    /// The content with the unfinished text at the caret.
    std::string Shown() const;
    /// The number of shown characters before the caret.
    std::size_t ShownCaret() const { return m_caret + m_composition.size(); }
    std::size_t CompositionLength() const { return m_composition.size(); }
    bool IsAllSelected() const { return m_allSelected; }

    /// Also drops the selection and the unfinished text.
    void MoveCaret(std::size_t index);

private:
    void Insert(std::string_view text, const Rules& rules);
    void Erase(std::size_t index);
    void ApplyKey(const InputEvent& event, const Rules& rules);
    void ApplyShortcut(Key key, const Rules& rules);

    std::u32string m_content;
    std::u32string m_composition;
    std::size_t m_caret = 0;
    bool m_allSelected = false;
};

}  // namespace tide
