#pragma once

#include "level/performance/action_node.h"

namespace tide {

/// Closes a performance: the hands go back to the rig, the find is announced and the world is told that the pick-up
/// is over. The director adds it after the authored steps.
class ActionEnd final : public ActionNode {
public:
    using ActionNode::ActionNode;

    void OnEnter() override;

private:
    void ReturnHands();
};

}  // namespace tide
