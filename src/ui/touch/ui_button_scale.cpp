/*
 * Tweens the node between the pressed scale and the scale it had at the start. Disabling it cuts
 * the tween short and puts the resting scale back at once.
 */
#include "ui/touch/ui_button_scale.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(UIButtonScale);

void UIButtonScale::Describe(Fields& fields) {
    fields("pressed", m_pressed);
    fields("duration", m_duration);
    fields("downCurve", m_downCurve);
    fields("upCurve", m_upCurve);
}

void UIButtonScale::OnStart() {
    m_scale = GetNode().LocalScale();
    if (const Ref<Button> button = GetNode().Get<Button>()) button->SetSquash(1);
}

void UIButtonScale::OnDisable() {
    m_tween.Kill();
    if (m_scale) GetNode().SetLocalScale(*m_scale);
}

void UIButtonScale::ScaleTo(Vec3 scale, const Curve& curve) {
    const Ref<Button> button = GetNode().Get<Button>();
    // Before the start the resting scale is unknown, so a press then does nothing.
    if (!m_scale || (button && !button->IsInteractable())) return;
    m_tween.Kill();
    m_tween = Tweens::Scale(GetNode(), scale, m_duration).Eased(curve);
}

}  // namespace tide
