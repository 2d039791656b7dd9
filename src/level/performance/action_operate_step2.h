#pragma once

#include <string>

#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// Joins the right hand and the object: the hand to the object's grip, or the object into the hand.
class ActionOperateStep2 final : public ActionNode {
public:
    ActionOperateStep2(SimpleDirector& director, bool isAttachObj, Vec3 distance, Vec3 angle, std::string animName,
                       std::string animPincer);

    void OnEnter() override;

private:
    EntityObjectPincer* m_pincer;
    Vec3 m_distance;
    Vec3 m_angle;
    bool m_isAttachObj;
    std::string m_animName;
    std::string m_animPincer;
};

}  // namespace tide
