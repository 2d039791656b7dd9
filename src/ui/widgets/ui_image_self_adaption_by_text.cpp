/*
 * Sets the node's width from the text's preferred width and its horizontal offset.
 */
#include "ui/widgets/ui_image_self_adaption_by_text.h"

#include <stdexcept>

#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"

namespace tide {

TIDE_COMPONENT(UIImageSelfAdaptionByText);

void UIImageSelfAdaptionByText::Describe(Fields& fields) {
    fields("text", m_text);
    fields("fGap", m_fGap);
}

void UIImageSelfAdaptionByText::OnRead() {
    // OnEnable divides by it.
    if (m_fGap == 0) throw std::runtime_error("fGap must not be 0");
}

void UIImageSelfAdaptionByText::OnEnable() {
    // With the text at x = 20 and a gap of 2, this is 20 / 2 * 3 = 30: 20 before the text and 10
    // after.
    const float room = std::abs(m_text->GetNode().LocalPosition().x) / m_fGap * (m_fGap + 1);
    GetNode().GetRect().SetWidth(m_text->PreferredWidth() + room);
}

}  // namespace tide
