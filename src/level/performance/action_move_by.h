#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// Moves a hand, or the object, by the step's offset over its time, on top of any other move it makes meanwhile.
class ActionMoveBy final : public ActionNode {
public:
    ActionMoveBy(SimpleDirector& director, Vec3 pos, float time, bool isAttachObj, bool isRight, Curve curve);

    void OnEnter() override;

private:
    Ref<Node> m_tranTarget;
    Vec3 m_pos;
    float m_time;
    Curve m_curve;
    bool m_isAttachObj;
    bool m_isRight;
};

}  // namespace tide
