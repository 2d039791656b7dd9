#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// Brings the right hand to the object's grip over the step's time, following the grip if the object moves.
class ActionOperateStep1 final : public ActionNode {
public:
    ActionOperateStep1(SimpleDirector& director, std::string pincerAnim, float time, Curve curve);

    void OnEnter() override;
    bool OnUpdate(float dt) override;

private:
    EntityObjectPincer* m_pincer;
    Vec3 m_initPos{0};
    float m_mvTimer = 0;
    std::string m_pincerAnim;
    float m_mvTime;
    Curve m_curve;
};

}  // namespace tide
