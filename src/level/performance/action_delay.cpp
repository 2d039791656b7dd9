/*
 * Holds back a queue of child nodes until a one-shot timer fires, then drives them from OnUpdate.
 * With children, the node ends in the update after the last one was removed; without, in the
 * update in which the wait ends.
 */
#include "level/performance/action_delay.h"

namespace tide {

ActionDelay::ActionDelay(SimpleDirector& director, float time, std::deque<std::unique_ptr<ActionNode>> children)
    : ActionNode(director), m_delayTimer(Timer::CreateOnceTimer(time)), m_allAction(std::move(children)) {
    // Paused until OnEnter, so the wait counts from there.
    m_delayTimer.Pause();
}

void ActionDelay::OnEnter() {
    ActionNode::OnEnter();
    m_hasStart = false;
    m_delayTimer.Reset();
    m_delayTimer.Resume();
}

bool ActionDelay::OnUpdate(float dt) {
    if (!IsAction() || IsPause()) return false;
    if (m_delayTimer.Update(dt)) {
        m_delayTimer.Kill();
        m_hasStart = true;
        if (!m_allAction.empty()) m_allAction.front()->OnEnter();
    }
    if (!m_hasStart) return true;
    if (m_allAction.empty()) {
        OnExit();
        return false;
    }
    ActionNode& child = *m_allAction.front();
    child.OnUpdate(dt);
    if (!child.CanDoNext()) return true;
    // Destroys the finished child, so the reference `child` must not be used below.
    m_allAction.pop_front();
    if (!m_allAction.empty()) m_allAction.front()->OnEnter();
    return true;
}

}  // namespace tide
