#pragma once

#include <string>

#include "engine/core/curve.h"
#include "level/performance/action_node.h"
#include "level/performance/action_so.h"

namespace tide {

/// Carries the find to a named place in front of the rig: the hand when it hangs from the rig, with the object in it,
/// else the object that the hand holds on to.
class ActionPickupStep3 final : public ActionNode {
public:
    ActionPickupStep3(SimpleDirector& director, bool isRight, MoveToType pickType, float pickTime, Curve curve,
                      std::string animName, std::string animPincer);

    void OnEnter() override;

private:
    void OnCarried();

    EntityObjectPincer* m_pincer;
    Ref<Node> m_tranTarget;
    MoveToType m_pickType;
    float m_pickTime;
    Curve m_curve;
    std::string m_animName;
    std::string m_animPincer;
};

}  // namespace tide
