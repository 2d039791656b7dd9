/*
 * Resolves its target on entry and turns it with one eased local rotation; the step ends when that
 * tween completes, or at once if there is nothing to turn.
 */
#include "level/performance/action_rotate.h"

#include "engine/motion/tween.h"
#include "level/entities/entity_player.h"

namespace tide {

ActionRotate::ActionRotate(SimpleDirector& director, Vec3 angle, float time, bool isAttachObj, bool isRight,
                           Curve curve)
    : ActionNode(director),
      m_angle(angle),
      m_time(time),
      m_curve(std::move(curve)),
      m_isAttachObj(isAttachObj),
      m_isRight(isRight) {}

void ActionRotate::OnEnter() {
    ActionNode::OnEnter();
    const EntityObjectPincer* hand = ChosenHand(m_isRight);
    // The object takes precedence: with m_isAttachObj set, m_isRight has no effect.
    m_tranTarget = m_isAttachObj ? ObjectRoot() : hand ? hand->Root() : nullptr;
    if (!m_tranTarget) return OnExit();
    Tweens::RotateLocal(m_tranTarget, m_angle, m_time).Eased(m_curve).OnComplete(Bind(this, &ActionRotate::OnExit));
}

}  // namespace tide
