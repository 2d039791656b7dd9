#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class Text;

/// Writes a text character by character, if it is authored to; otherwise, and when disabled, it shows all at once.
class UITypeWriterEffect final : public Component {
public:
    /// Through the effect on the text's node, which gets one if it has none.
    static void StartText(Text& text, std::string content);
    void SetContent(Text& text, std::string content);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    /// Characters a second.
    float m_speed = 15;
    bool m_enableEff = false;
    Ref<Text> m_text;
    std::string m_content;
    float m_count = 0;
    int m_countInt = 0;
    int m_totalCount = 0;
};

}  // namespace tide
