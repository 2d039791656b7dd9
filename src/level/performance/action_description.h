#pragma once

#include "framework/events/event_group.h"
#include "level/performance/action_node.h"

namespace tide {

namespace BattleEvent {
struct UIObjectDesOver;
}

/// Introduces a rare find, or the first of its group in this run: the description popup over a blurred scene, which
/// the performance waits for, or a short tip, which it does not. During a guide it shows nothing.
class ActionDescription final : public ActionNode {
public:
    using ActionNode::ActionNode;

    void OnEnter() override;

private:
    void OnDescriptionOver(const BattleEvent::UIObjectDesOver& message);

    EventGroup m_events;
};

}  // namespace tide
