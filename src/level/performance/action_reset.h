#pragma once

#include <string>

#include "engine/core/curve.h"
#include "level/performance/action_node.h"

namespace tide {

/// Puts the object back where it lay, upright and tappable again, and sends the hands to their rests.
class ActionReset final : public ActionNode {
public:
    ActionReset(SimpleDirector& director, std::string animName, float moveTime, Curve moveCurve);

    void OnEnter() override;

private:
    void OnPutBack();

    std::string m_animName;
    float m_moveTime;
    Curve m_moveCurve;
};

}  // namespace tide
