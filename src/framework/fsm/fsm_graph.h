#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// Which node of a state machine may follow which.
class FsmGraph {
public:
    /// Every node may go to the global one.
    explicit FsmGraph(std::string globalNode) : m_globalNode(std::move(globalNode)) {}

    /// Throws when the node is listed already.
    void AddTransition(const std::string& name, std::vector<std::string> targets);
    /// False, with a warning, from a node that is not listed.
    bool CanTransition(std::string_view from, std::string_view to) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_graph;
    std::string m_globalNode;
};

}  // namespace tide
