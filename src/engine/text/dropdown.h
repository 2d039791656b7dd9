#pragma once

#include <vector>

#include "engine/canvas/button.h"

namespace tide {

class Text;

/// A button that shows the chosen one of several options, and opens their list. Each option is a text on or inside a
/// button of that list.
class Dropdown final : public Button {
public:
    Signal<int> changed;

    int Value() const { return m_value; }
    int OptionCount() const { return static_cast<int>(m_options.size()); }
    void SetOptionText(int index, std::string text);

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void Choose(int index);

    Ref<Text> m_caption;
    Ref<Node> m_list;
    std::vector<Ref<Text>> m_options;
    int m_value = 0;
};

}  // namespace tide
