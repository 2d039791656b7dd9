#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/fsm/fsm_graph.h"
#include "framework/fsm/fsm_node.h"

namespace tide {

/// Named states of which one is current. A name that it does not hold is logged as an error and changes nothing.
class FiniteStateMachine {
public:
    /// Adding the same node again only logs a warning. Of two nodes with one name, the first is found.
    void AddNode(std::shared_ptr<IFsmNode> node);
    Ref<IFsmNode> GetNode(std::string_view name) const;
    bool IsContains(std::string_view name) const { return bool(GetNode(name)); }

    void Run(std::string_view entryNodeName);
    /// Going to the current node leaves it and enters it again. Throws for an empty name, and before `Run`.
    void Transition(std::string_view nodeName);
    void RevertToPreviousNode() { Transition(PreviousNodeName()); }

    void Update();
    void HandleMessage(const IEventMessage& message);

    /// Empty while there is no such node.
    std::string_view CurrentNodeName() const { return m_curNode ? m_curNode->Name() : ""; }
    std::string_view PreviousNodeName() const { return m_preNode ? m_preNode->Name() : ""; }

    /// Without one, every transition is allowed.
    std::optional<FsmGraph> Graph;

private:
    std::vector<std::shared_ptr<IFsmNode>> m_nodes;
    Ref<IFsmNode> m_curNode;
    Ref<IFsmNode> m_preNode;
};

}  // namespace tide
