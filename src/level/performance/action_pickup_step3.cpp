/*
 * Carries the joined pair to a place looked up from the step's MoveToType by moving whichever of
 * the two holds the other. Both animations start together with the tween, and the step ends in
 * OnCarried once the tween completes.
 */
#include "level/performance/action_pickup_step3.h"

#include "data/config/object_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "level/battle_define.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/entities/object_kinds.h"

namespace tide {
namespace {

constexpr float kFade = 0.15f;

}  // namespace

ActionPickupStep3::ActionPickupStep3(SimpleDirector& director, bool isRight, MoveToType pickType, float pickTime,
                                     Curve curve, std::string animName, std::string animPincer)
    : ActionNode(director),
      m_pincer(ChosenHand(isRight)),
      m_pickType(pickType),
      m_pickTime(pickTime),
      m_curve(std::move(curve)),
      m_animName(std::move(animName)),
      m_animPincer(std::move(animPincer)) {}

void ActionPickupStep3::OnEnter() {
    ActionNode::OnEnter();
    if (!m_pincer || !m_pickItem || !m_player) return OnExit();
    const Ref<Node> hand = m_pincer->Root();
    // ActionPickupStep2 may have hung the hand from the object's grip; moving the hand would then
    // pull it off the object, so the object is moved instead.
    m_tranTarget = hand->Parent() == m_player->Root() ? hand : m_pickItem->Root();
    PlayAnim(m_pickItem.Get(), m_animName, kFade);
    PlayAnim(m_pincer, m_animPincer, kFade);
    Tweens::MoveLocal(m_tranTarget, BattleTools::GetTargetPos(m_pickType), m_pickTime)
        .Eased(m_curve)
        .OnComplete(Bind(this, &ActionPickupStep3::OnCarried));
}

void ActionPickupStep3::OnCarried() {
    const CfgObjectTable* row = ObjectRow();
    // A blind box is hung on the rig at the same world pose, so later moves of the hand no longer
    // carry it.
    if (row && ObjectType{row->Type} == ObjectType::BlindBox && m_player)
        m_pickItem->Root()->SetParent(m_player->Root(), Keep::World);
    OnExit();
}

}  // namespace tide
