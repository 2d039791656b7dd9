#pragma once

#include <memory>
#include <vector>

#include "level/performance/action_node.h"

namespace tide {

/// Plays all its children at once and finishes at the first update after which every one of them has finished.
class ActionParallel final : public ActionNode {
public:
    ActionParallel(SimpleDirector& director, std::vector<std::unique_ptr<ActionNode>> children);

    void OnEnter() override;
    bool OnUpdate(float dt) override;

private:
    std::vector<std::unique_ptr<ActionNode>> m_allAction;
};

}  // namespace tide
