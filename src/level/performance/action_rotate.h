#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// Turns a hand, or the object, to the step's angles over its time.
class ActionRotate final : public ActionNode {
public:
    ActionRotate(SimpleDirector& director, Vec3 angle, float time, bool isAttachObj, bool isRight, Curve curve);

    void OnEnter() override;

private:
    Vec3 m_angle;
    float m_time;
    Curve m_curve;
    bool m_isAttachObj;
    bool m_isRight;
    Ref<Node> m_tranTarget;
};

}  // namespace tide
