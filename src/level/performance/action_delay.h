#pragma once

#include <deque>
#include <memory>

#include "framework/time/timer.h"
#include "level/performance/action_node.h"

namespace tide {

/// Waits, then plays its children one after another. The first child starts in the update in which the wait ends;
/// each later one is entered as soon as the one before has finished, and has its first update in the next frame.
class ActionDelay final : public ActionNode {
public:
    ActionDelay(SimpleDirector& director, float time, std::deque<std::unique_ptr<ActionNode>> children);

    void OnEnter() override;
    bool OnUpdate(float dt) override;

private:
    Timer m_delayTimer;
    bool m_hasStart = false;
    /// The children still to run; the first is the one running.
    std::deque<std::unique_ptr<ActionNode>> m_allAction;
};

}  // namespace tide
