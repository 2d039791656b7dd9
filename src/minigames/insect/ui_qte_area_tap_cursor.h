#pragma once

#include "engine/scene/component.h"
#include "minigames/insect/qte_area_tap_so.h"

namespace tide {

/// The cursor that sweeps along the tap-timing bar, its parent, at a steady speed from one end to the other.
class UIQTEAreaTapCursor final : public Component {
public:
    void Init(QTEAreaTap::CursorMoveDir direction, float speed);
    /// Moves it on to where the time since its start puts it; call each frame while it runs.
    void Move();
    /// Places it at a share of the bar, 0 the left end.
    void UpdateCursor(float position);
    bool CheckReachEnd() const { return _reachedEndTime >= 0; }
    /// Holds it where it is; `Restart` sets it off again from its start.
    void Stop();
    void Restart();

    QTEAreaTap::CursorMoveDir _moveDir = QTEAreaTap::CursorMoveDir::Left2Right;
    float _speed = 0;
    double _startTime = -1;
    float _currPosPercent = 0;
    float _barWidth = 0;
    double _reachedEndTime = -1;
    bool m_isMove = false;

protected:
    bool NeedsRect() const override { return true; }
};

}  // namespace tide
