#pragma once

#include <string>

#include "framework/fsm/finite_state_machine.h"

namespace tide {

/// A state machine whose nodes are stages in the order they were added.
class ProcedureFsm {
public:
    void AddNode(std::shared_ptr<IFsmNode> node);
    /// Enters the first node.
    void Run();
    void Update() { m_fsm.Update(); }

    void Switch(std::string_view name) { m_fsm.Transition(name); }
    /// At either end these only log a warning.
    void SwitchNext();
    void SwitchLast();

    std::string_view Current() const { return m_fsm.CurrentNodeName(); }
    std::string_view Previous() const { return m_fsm.PreviousNodeName(); }

private:
    void SwitchBy(int step, std::string_view endName);

    FiniteStateMachine m_fsm;
    std::vector<std::string> m_nodeNames;
};

}  // namespace tide
