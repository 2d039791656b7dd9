#pragma once

#include <memory>
#include <vector>

#include "framework/events/event_group.h"
#include "level/entities/object_kinds.h"
#include "level/performance/action_node.h"

namespace tide {

namespace BattleEvent {
struct ActionBossEvent;
struct ActionExitEvent;
}  // namespace BattleEvent

/// Hands the object over to its mini-game and goes on by the outcome. It turns the camera to the object and opens the
/// game's window; on `ActionBossEvent` it records the result in the level and plays its first child after a win or
/// its second after a loss; then it turns the camera back, shows the HUD and brings back the level's music. When the
/// player leaves the game with `ActionExitEvent`, the object stays where it is, tappable, and the performance stops
/// without an end: nothing is picked.
///
/// It belongs at the top of a performance, before any step that moves a hand or the object.
class ActionCondition final : public ActionNode {
public:
    ActionCondition(SimpleDirector& director, std::vector<std::unique_ptr<ActionNode>> children);

    void OnEnter() override;
    bool OnUpdate(float dt) override;
    void OnExit() override;

private:
    void OnEventHandle(const BattleEvent::ActionBossEvent& message);
    void OnLeave(const BattleEvent::ActionExitEvent& message);
    void OnLookInsectDone();
    void onMoveDone();
    void OnLookTreeDone();
    void OpenDescription();
    void HideHud();
    /// Starts the way out once.
    void DoTransExit();
    ObjectType Kind() const;

    std::vector<std::unique_ptr<ActionNode>> m_allAction;
    bool m_hasStart = false;
    ActionNode* m_currentNode = nullptr;
    bool m_isLeaving = false;
    EventGroup m_outcome;
    EventGroup m_exit;
};

}  // namespace tide
