/*
 * Picks the node to move in OnEnter, starts a relative local tween on it and ends when the tween
 * completes.
 */
#include "level/performance/action_move_by.h"

#include "engine/motion/tween.h"
#include "level/entities/entity_player.h"

namespace tide {

ActionMoveBy::ActionMoveBy(SimpleDirector& director, Vec3 pos, float time, bool isAttachObj, bool isRight, Curve curve)
    : ActionNode(director),
      m_pos(pos),
      m_time(time),
      m_curve(std::move(curve)),
      m_isAttachObj(isAttachObj),
      m_isRight(isRight) {}

void ActionMoveBy::OnEnter() {
    ActionNode::OnEnter();
    const EntityObjectPincer* hand = ChosenHand(m_isRight);
    // A missing object does not fall back to a hand; the step just ends.
    m_tranTarget = m_isAttachObj ? ObjectRoot() : hand ? hand->Root() : nullptr;
    if (!m_tranTarget) return OnExit();
    // Relative: from local x 1, an offset of 0.5 ends at 1.5.
    Tweens::MoveLocal(m_tranTarget, m_pos, m_time)
        .Relative()
        .Eased(m_curve)
        .OnComplete(Bind(this, &ActionMoveBy::OnExit));
}

}  // namespace tide
