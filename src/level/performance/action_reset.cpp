/*
 * Undoes a performance by sending the hands to their rests and the object to its initial position
 * over the same time. The step waits for the object's tween alone; OnPutBack then sets the object
 * idle before the step ends.
 */
#include "level/performance/action_reset.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "level/battle_define.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"

namespace tide {
namespace {

constexpr float kFade = 0.15f;

}  // namespace

ActionReset::ActionReset(SimpleDirector& director, std::string animName, float moveTime, Curve moveCurve)
    : ActionNode(director), m_animName(std::move(animName)), m_moveTime(moveTime), m_moveCurve(std::move(moveCurve)) {}

void ActionReset::OnEnter() {
    ActionNode::OnEnter();
    if (m_player) {
        const Vec3 offset = BattleDefine::PlayerCameraOffset();
        const std::pair<EntityObjectPincer*, Vec3> rests[] = {
            {m_player->leftHand.get(), BattleDefine::Player_LeftInitPos},
            {m_player->rightHand.get(), BattleDefine::Player_RightInitPos},
            {m_player->rightHand2.get(), BattleDefine::Player_RightInitPos}};
        for (const auto& [hand, rest] : rests) {
            if (!hand || !hand->Root()) continue;
            // The rests are local to the rig, and a hand may still hang from the object's grip, so
            // it is rehung before its move starts.
            hand->Root()->SetParent(m_player->Root(), Keep::World);
            Tweens::MoveLocal(hand->Root(), rest + offset, m_moveTime).Eased(m_moveCurve);
        }
    }
    // Without an object the step ends now, with the hands still on their way.
    if (!m_pickItem) return OnExit();
    const Ref<Node> root = m_pickItem->Root();
    root->SetParent(nullptr, Keep::World);
    // With the parent gone, local rotation is world rotation: the object is upright at once, and
    // its position alone is eased.
    root->SetLocalRotation(Quat(1, 0, 0, 0));
    PlayAnim(m_pickItem.Get(), m_animName, kFade);
    Tweens::Move(root, m_pickItem->GetInitPosition(), m_moveTime)
        .Eased(m_moveCurve)
        .OnComplete(Bind(this, &ActionReset::OnPutBack));
}

void ActionReset::OnPutBack() {
    if (m_pickItem) {
        PlayAnim(m_pickItem.Get(), "idle", kFade);
        m_pickItem->RevertModelClick();
    }
    OnExit();
}

}  // namespace tide
