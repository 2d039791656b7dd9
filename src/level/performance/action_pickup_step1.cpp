/*
 * Hangs the object from the player's rig, then brings a hand to it by recomputing the goal at each
 * update and letting FollowPoint place the hand between its start and that goal.
 */
#include "level/performance/action_pickup_step1.h"

#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/performance/hand_follow.h"

namespace tide {
namespace {

constexpr float kPincerFade = 0.05f;

}  // namespace

ActionPickupStep1::ActionPickupStep1(SimpleDirector& director, bool isRight, float time, Vec3 distance,
                                     std::string animName, Curve curve)
    : ActionNode(director),
      m_pincer(ChosenHand(isRight)),
      m_isRight(isRight),
      m_mvTime(time),
      m_animName(std::move(animName)),
      m_distance(distance),
      m_curve(std::move(curve)) {}

void ActionPickupStep1::OnEnter() {
    ActionNode::OnEnter();
    if (!m_pincer || !m_pickItem || !m_player) return OnExit();
    // From here on the object's local position is in the rig's space, which the reach test of
    // ActionPickupStep2 relies on when the hand is attached to the object.
    m_pickItem->Root()->SetParent(m_player->Root(), Keep::World);
    m_targetTran = m_isRight ? m_pickItem->CatchedTran : m_pickItem->LHandTran;
    PlayAnim(m_pincer, m_animName, kPincerFade);
    m_initPos = m_pincer->Root()->LocalPosition();
    m_mvTimer = 0;
}

bool ActionPickupStep1::OnUpdate(float dt) {
    if (!IsAction() || IsPause()) return false;
    if (!m_targetTran || !m_player) {
        OnExit();
        return false;
    }
    m_mvTimer += dt;
    // The goal is in the rig's space and m_initPos in that of the hand's parent, so the two fit
    // together while the hand hangs directly from the rig.
    const Vec3 goal = m_player->Root()->ToLocal(m_targetTran->Position()) + m_distance;
    if (FollowPoint(*m_pincer->Root(), m_initPos, goal, m_mvTimer, m_mvTime, m_curve)) OnExit();
    return true;
}

}  // namespace tide
