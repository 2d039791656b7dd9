#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Particles;

/// Plays a small effect wherever the player presses. Opened on every press, with the screen position as a `Vec3`.
class UICursor final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    Ref<Node> m_Cursor;
    Ref<Particles> m_Effect;
};

}  // namespace tide
