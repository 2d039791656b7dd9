#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// A hand reaches for the object: for its grip with the right hand, else for where the left hand meets it, plus the
/// step's offset. It follows that point if the object moves meanwhile.
class ActionPickupStep1 final : public ActionNode {
public:
    ActionPickupStep1(SimpleDirector& director, bool isRight, float time, Vec3 distance, std::string animName,
                      Curve curve);

    void OnEnter() override;
    bool OnUpdate(float dt) override;

private:
    EntityObjectPincer* m_pincer;
    Ref<Node> m_targetTran;
    float m_mvTimer = 0;
    Vec3 m_initPos{0};
    bool m_isRight;
    float m_mvTime;
    std::string m_animName;
    Vec3 m_distance;
    Curve m_curve;
};

}  // namespace tide
