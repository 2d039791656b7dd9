/*
 * Runs a group of steps side by side: they are entered in list order in one call, then share each
 * update's time until the group ends.
 */
#include "level/performance/action_parallel.h"

#include <algorithm>

namespace tide {

ActionParallel::ActionParallel(SimpleDirector& director, std::vector<std::unique_ptr<ActionNode>> children)
    : ActionNode(director), m_allAction(std::move(children)) {}

void ActionParallel::OnEnter() {
    ActionNode::OnEnter();
    for (const std::unique_ptr<ActionNode>& child : m_allAction) child->OnEnter();
}

bool ActionParallel::OnUpdate(float dt) {
    if (!IsAction() || IsPause()) return false;
    // Finished children are updated too; their update does nothing.
    for (const std::unique_ptr<ActionNode>& child : m_allAction) child->OnUpdate(dt);
    // An empty list passes this test too, so a group without children ends at its first update.
    if (std::ranges::all_of(m_allAction, &ActionNode::CanDoNext)) OnExit();
    return true;
}

}  // namespace tide
