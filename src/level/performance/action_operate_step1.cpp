/*
 * Moves the right hand to the object's catch point over m_mvTime while the pincer animation plays.
 * OnEnter records the start, and OnUpdate passes it with a fresh goal to FollowPoint until that
 * reports the end.
 */
#include "level/performance/action_operate_step1.h"

#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/performance/hand_follow.h"

namespace tide {
namespace {

constexpr float kPincerFade = 0.15f;

}  // namespace

ActionOperateStep1::ActionOperateStep1(SimpleDirector& director, std::string pincerAnim, float time, Curve curve)
    : ActionNode(director),
      m_pincer(RightHand()),
      m_pincerAnim(std::move(pincerAnim)),
      m_mvTime(time),
      m_curve(std::move(curve)) {}

void ActionOperateStep1::OnEnter() {
    ActionNode::OnEnter();
    if (!m_pincer || !m_pickItem) return OnExit();
    PlayAnim(m_pincer, m_pincerAnim, kPincerFade);
    m_initPos = m_pincer->Root()->LocalPosition();
    m_mvTimer = 0;
}

bool ActionOperateStep1::OnUpdate(float dt) {
    if (!IsAction() || IsPause()) return false;
    if (!m_pickItem || !m_player) {
        OnExit();
        return false;
    }
    m_mvTimer += dt;
    // Worked out anew each frame, so the hand follows an object that moves.
    const Vec3 goal = m_player->Root()->ToLocal(m_pickItem->CatchedTran->Position());
    if (FollowPoint(*m_pincer->Root(), m_initPos, goal, m_mvTimer, m_mvTime, m_curve)) OnExit();
    return true;
}

}  // namespace tide
