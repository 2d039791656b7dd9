/*
 * Reveals a text one visible character at a time: SetContent() resets the counters and OnUpdate()
 * advances them in unscaled time. Disabling the component shows the whole content.
 */
#include "ui/widgets/ui_type_writer_effect.h"

#include "engine/scene/fields.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(UITypeWriterEffect);

void UITypeWriterEffect::StartText(Text& text, std::string content) {
    text.GetNode().GetOrAdd<UITypeWriterEffect>()->SetContent(text, std::move(content));
}

void UITypeWriterEffect::SetContent(Text& text, std::string content) {
    m_text = text;
    m_content = std::move(content);
    m_count = 0;
    m_countInt = 0;
    m_totalCount = m_enableEff ? VisibleLength(m_content) : 0;
    text.SetText(m_enableEff ? "" : m_content);
    // Last, so that an OnDisable() it sets off writes the new content.
    SetEnabled(m_enableEff);
}

void UITypeWriterEffect::Describe(Fields& fields) {
    fields("speed", m_speed);
    fields("enableEff", m_enableEff);
}

void UITypeWriterEffect::OnUpdate() {
    if (m_countInt >= m_totalCount) return;
    // At most one character a frame: with m_count at 3.2 and m_countInt at 1, this frame shows 2
    // and the next 3.
    if (ToInt(m_count) > m_countInt) m_text->SetText(VisiblePrefix(m_content, ++m_countInt));
    m_count += Clock::UnscaledDelta() * m_speed;
}

void UITypeWriterEffect::OnDisable() {
    m_countInt = m_totalCount;
    if (m_text) m_text->SetText(m_content);
}

}  // namespace tide
