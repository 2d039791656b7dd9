#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

/// Keeps its rect clear of a notch at the top (`direction` 1) or the bottom: it moves or, if it fills the height,
/// shrinks.
class SafeAreaAdapter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    bool NeedsRect() const override { return true; }
    void OnAwake() override;
    void OnPause(bool paused) override;
    void Adapt();

    int m_direction = 1;
    Vec2 m_srcPos{0};
    float m_srcHeight = 0;
};

}  // namespace tide
