/*
 * Moves between nodes by name and passes updates and messages to the current one alone. `Run` sets
 * the starting node and has to come before `Transition`, which leaves the current node before it
 * enters the next.
 */
#include "framework/fsm/finite_state_machine.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/module/orvex_log.h"

namespace tide {

void FiniteStateMachine::AddNode(std::shared_ptr<IFsmNode> node) {
    if (!node) throw std::invalid_argument("The node is missing");
    // This compares pointers, so two different nodes with the same name are both kept.
    if (std::ranges::count(m_nodes, node))
        return OrvexLog::Warning(fmt::format("Node {} already existed", node->Name()));
    m_nodes.push_back(std::move(node));
}

Ref<IFsmNode> FiniteStateMachine::GetNode(std::string_view name) const {
    const auto found = std::ranges::find(m_nodes, name, &IFsmNode::Name);
    return found == m_nodes.end() ? nullptr : found->get();
}

void FiniteStateMachine::Run(std::string_view entryNodeName) {
    // Both are set before the check, so an unknown name leaves no current node, and `Update` then
    // does nothing.
    m_curNode = m_preNode = GetNode(entryNodeName);
    if (!m_curNode) return OrvexLog::Error(fmt::format("Not found entry node : {}", entryNodeName));
    m_curNode->OnEnter();
}

void FiniteStateMachine::Transition(std::string_view nodeName) {
    if (nodeName.empty()) throw std::invalid_argument("The node name is missing");
    const Ref<IFsmNode> target = GetNode(nodeName);
    if (!target) return OrvexLog::Error(fmt::format("Can not found node {}", nodeName));
    if (Graph && !Graph->CanTransition(m_curNode->Name(), nodeName)) {
        return OrvexLog::Error(fmt::format("Can not transition {} to {}", m_curNode->Name(), nodeName));
    }
    // During `OnExit` the leaving node is both current and previous. The target becomes current
    // before its `OnEnter`, so a transition made in there starts from the target. After A to B,
    // reverting goes to A and makes B the previous node, so reverting twice ends at B.
    m_preNode = m_curNode;
    m_curNode->OnExit();
    m_curNode = target;
    m_curNode->OnEnter();
}

void FiniteStateMachine::Update() {
    if (m_curNode) m_curNode->OnUpdate();
}

void FiniteStateMachine::HandleMessage(const IEventMessage& message) {
    if (m_curNode) m_curNode->OnHandleMessage(message);
}

}  // namespace tide
