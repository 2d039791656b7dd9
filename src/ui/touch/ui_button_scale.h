#pragma once

#include "engine/core/curve.h"
#include "engine/input/pointer_handler.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace tide {

/// Shrinks its node while it is pressed. It takes the place of the button's own squash, and works without a button.
class UIButtonScale final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { ScaleTo(m_pressed, m_downCurve); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(m_scale.value_or(Vec3(1)), m_upCurve); }
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void ScaleTo(Vec3 scale, const Curve& curve);

    Vec3 m_pressed{0.85f};
    float m_duration = 0.1f;
    Curve m_downCurve;
    Curve m_upCurve;
    /// At rest; known once started.
    std::optional<Vec3> m_scale;
    Tween m_tween;
};

}  // namespace tide
