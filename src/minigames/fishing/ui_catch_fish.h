#pragma once

#include <vector>

#include "minigames/fishing/bezier_curve.h"
#include "minigames/frame/power_bar.h"
#include "ui/guide/newbie_guide_data.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class GameWorld;

/// Fishing from above a water: hold the stick and pull it to move the sight over the water, with dots showing the
/// throw; let go and the net flies there. Each throw costs power; Back returns to the shore. Opened by
/// `CatchFishManager` with the level, a `Ref<GameWorld>`, once the camera looks down at the water.
class UICatchFish final : public CanvasWindow, public GuideCatchCondition {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void RefreshControllerState(bool shown);
    void UpdatePointer();
    void RefreshSightBead();
    void RefreshBezier(Vec3 start, Vec3 center, Vec3 end);
    void OnClickBackButton();
    void CheckAddCatchFishGuide();
    void CheckAddCatchFishDisGuide();

    bool IsCatchSuccess() const override;
    bool IsAiming() const { return m_isCatch; }

    PowerBar m_powerBar;
    /// How far the knob may leave the base, in design units.
    float m_maxDistance = 150;

private:
    /// A press begins aiming only on the stick, and only when it reaches this window or the guide's veil over it.
    void OnPress(Vec2 at);
    void OnRelease();

    Ref<GameWorld> m_world;
    Ref<Node> m_content;
    Ref<Node> m_pointer;
    Ref<Node> m_base;
    Ref<Node> m_highlighter;
    Ref<Node> m_dot;
    Ref<Node> m_catchFishBtn;
    Ref<Node> m_sightBead;
    Ref<Node> m_dotParent;
    Ref<Node> m_back;
    bool m_isCatch = false;
    BezierCurve m_curve;
    BezierCurveMap m_curveMap;
    std::vector<Ref<Node>> m_dots;
};

}  // namespace tide
