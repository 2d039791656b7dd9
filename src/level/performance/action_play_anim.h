#pragma once

#include <string>

#include "level/performance/action_node.h"

namespace tide {

/// Plays an animation of the object and one of a hand.
class ActionPlayAnim final : public ActionNode {
public:
    ActionPlayAnim(SimpleDirector& director, bool isRight, std::string animName, std::string animPincer);

    void OnEnter() override;

private:
    EntityObjectPincer* m_pincer;
    std::string m_animName;
    std::string m_animPincer;
};

}  // namespace tide
