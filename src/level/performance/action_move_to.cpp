/*
 * Resolves a MoveToType to a local position and tweens the chosen node there, ending when the
 * tween completes. On the way it may attach a blind box to the moving hand.
 */
#include "level/performance/action_move_to.h"

#include "data/config/object_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "level/battle_define.h"
#include "level/entities/entity_player.h"
#include "level/entities/object_kinds.h"

namespace tide {

ActionMoveTo::ActionMoveTo(SimpleDirector& director, MoveToType moveType, float time, bool isAttachObj, bool isRight,
                           Curve curve)
    : ActionNode(director),
      m_moveType(moveType),
      m_time(time),
      m_curve(std::move(curve)),
      m_isAttachObj(isAttachObj),
      m_isRight(isRight) {}

void ActionMoveTo::OnEnter() {
    ActionNode::OnEnter();
    const EntityObjectPincer* hand = ChosenHand(m_isRight);
    const Ref<Node> target = m_isAttachObj ? ObjectRoot() : hand ? hand->Root() : nullptr;
    if (!target) return OnExit();
    const CfgObjectTable* row = ObjectRow();
    // A box that moves itself has nothing to ride on: putting its root under itself would cut it from the scene.
    const Ref<Node> box = ObjectRoot();
    // Keep::World holds the box where it is seen while its parent changes; from then on the hand's
    // tween carries it. The box stays under the hand afterwards, as this node doesn't undo the
    // change.
    if (row && ObjectType{row->Type} == ObjectType::BlindBox && box != target) box->SetParent(target, Keep::World);
    // The target is absolute in the parent's space, so the start position doesn't change where the
    // move ends.
    Tweens::MoveLocal(target, BattleTools::GetTargetPos(m_moveType), m_time)
        .Eased(m_curve)
        .OnComplete(Bind(this, &ActionMoveTo::OnExit));
}

}  // namespace tide
