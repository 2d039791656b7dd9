/*
 * Snaps the right hand and the object together within its own entry and ends there, so the
 * director goes on at its next update.
 */
#include "level/performance/action_operate_step2.h"

#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"

namespace tide {
namespace {

constexpr float kObjectFade = 0.01f;
constexpr float kPincerFade = 0.15f;

}  // namespace

ActionOperateStep2::ActionOperateStep2(SimpleDirector& director, bool isAttachObj, Vec3 distance, Vec3 angle,
                                       std::string animName, std::string animPincer)
    : ActionNode(director),
      m_pincer(RightHand()),
      m_distance(distance),
      m_angle(angle),
      m_isAttachObj(isAttachObj),
      m_animName(std::move(animName)),
      m_animPincer(std::move(animPincer)) {}

void ActionOperateStep2::OnEnter() {
    ActionNode::OnEnter();
    if (m_pincer && m_pickItem) {
        PlayAnim(m_pickItem.Get(), m_animName, kObjectFade);
        PlayAnim(m_pincer, m_animPincer, kPincerFade);
        // The chosen child is hung on its new parent first, since the offset and angles that
        // follow are local to that parent. Both are set outright, so the join takes no time.
        const Ref<Node> moved = m_isAttachObj ? m_pincer->Root() : m_pickItem->Root();
        moved->SetParent(m_isAttachObj ? m_pickItem->CatchedTran : m_pincer->Root(), Keep::World);
        moved->SetLocalPosition(m_distance);
        moved->SetLocalEuler(m_angle);
    }
    OnExit();
}

}  // namespace tide
