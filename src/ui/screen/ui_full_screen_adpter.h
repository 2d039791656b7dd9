#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

enum class ScaleMode { Height, Width, Expand };

/// Fits the picture on its node to the screen, keeping its shape: by height, by width, or so that it covers it.
class UIFullScreenAdpter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    bool NeedsRect() const override { return true; }
    void OnAwake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Fit();

    ScaleMode m_fullMode = ScaleMode::Expand;
    /// Scales the node instead of resizing it.
    bool m_useScale = false;
    Vec2 m_textureSize{100};
    Vec2 m_fittedArea{0};
};

}  // namespace tide
