#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

/// Rocks a plant gently in the breeze. Each plant starts the swing at a point that its place decides, so a meadow
/// ripples rather than nods in step.
class GrassSway final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_degrees = 5;
    float m_seconds = 2.4f;
    float m_phase = 0;
    Quat m_rest{1, 0, 0, 0};
};

}  // namespace tide
