/*
 * Allows a move when the target is the global node or stands in the list kept for the source node.
 */
#include "framework/fsm/fsm_graph.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/module/orvex_log.h"

namespace tide {

void FsmGraph::AddTransition(const std::string& name, std::vector<std::string> targets) {
    if (!m_graph.emplace(name, std::move(targets)).second)
        throw std::logic_error("Graph node " + name + " already existed.");
}

bool FsmGraph::CanTransition(std::string_view from, std::string_view to) const {
    // This lookup comes first, so an unlisted node is refused even a move to the global node.
    const auto found = m_graph.find(from);
    if (found == m_graph.end()) {
        OrvexLog::Warning(fmt::format("Not found graph node {}", from));
        return false;
    }
    return to == m_globalNode || std::ranges::count(found->second, to) > 0;
}

}  // namespace tide
