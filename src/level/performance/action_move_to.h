#pragma once

#include "engine/core/curve.h"
#include "level/performance/action_node.h"
#include "level/performance/action_so.h"

namespace tide {

/// Moves a hand, or the object, to a named place in front of the rig over the step's time. A blind box goes along
/// with the hand that moves.
class ActionMoveTo final : public ActionNode {
public:
    ActionMoveTo(SimpleDirector& director, MoveToType moveType, float time, bool isAttachObj, bool isRight,
                 Curve curve);

    void OnEnter() override;

private:
    MoveToType m_moveType;
    float m_time;
    Curve m_curve;
    bool m_isAttachObj;
    bool m_isRight;
};

}  // namespace tide
