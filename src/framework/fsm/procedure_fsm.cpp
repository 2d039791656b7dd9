/*
 * Lays an order over the state machine by keeping the node names as they were added, and steps
 * forward or back from the current name.
 */
#include "framework/fsm/procedure_fsm.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/module/orvex_log.h"

namespace tide {

void ProcedureFsm::AddNode(std::shared_ptr<IFsmNode> node) {
    // This throws for a null node, before its name is read below.
    m_fsm.AddNode(node);
    if (!std::ranges::count(m_nodeNames, node->Name())) m_nodeNames.emplace_back(node->Name());
}

void ProcedureFsm::Run() {
    if (m_nodeNames.empty()) return OrvexLog::Warning("Procedure system dont has any node.");
    m_fsm.Run(m_nodeNames.front());
}

void ProcedureFsm::SwitchNext() {
    SwitchBy(1, "end");
}

void ProcedureFsm::SwitchLast() {
    SwitchBy(-1, "begin");
}

void ProcedureFsm::SwitchBy(int step, std::string_view endName) {
    // The index is signed so that a step back from the first node gives -1 and is caught. With
    // three nodes, a step on from the last gives 3, which is refused too.
    const std::ptrdiff_t index = std::ranges::find(m_nodeNames, Current()) - m_nodeNames.begin() + step;
    if (index < 0 || index >= std::ssize(m_nodeNames)) {
        return OrvexLog::Warning(fmt::format("Current node {} is {} node.", Current(), endName));
    }
    Switch(m_nodeNames[index]);
}

}  // namespace tide
