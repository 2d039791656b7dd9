/*
 * Fills the state machine with the nodes passed in; without a parameter it stays empty.
 */
#include "data/procedures/fsm_manager.h"

namespace tide {

void FsmManager::OnCreate(const std::any& createParam) {
    if (!createParam.has_value()) return;
    for (const auto& node : std::any_cast<const CreateParameters&>(createParam)) m_fsm.AddNode(node);
}

}  // namespace tide
