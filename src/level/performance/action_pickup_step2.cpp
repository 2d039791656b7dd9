/*
 * Plays the grab, joins hand and object in a single call, then eases the pair back if it landed
 * out of reach. The joined child takes the authored offset; the other one, the subject, is what
 * gets corrected, and the child rides along. The step ends at once when no correction is needed,
 * else when the tween completes.
 */
#include "level/performance/action_pickup_step2.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"

namespace tide {
namespace {

constexpr float kPincerFade = 0.15f;
constexpr float kCorrectionSeconds = 0.2f;
constexpr float kReachX = 0.5f;
constexpr float kNearZ = -1.6f;
constexpr float kFarZ = -4.2f;

}  // namespace

ActionPickupStep2::ActionPickupStep2(SimpleDirector& director, bool isRight, bool isAttachObj, Vec3 distance,
                                     Vec3 angle, Curve curve, std::string animName, std::string animPincer)
    : ActionNode(director),
      m_pincer(ChosenHand(isRight)),
      m_distance(distance),
      m_angle(angle),
      m_isAttachObj(isAttachObj),
      m_isRight(isRight),
      m_animName(std::move(animName)),
      m_animPincer(std::move(animPincer)),
      m_curve(std::move(curve)) {
    // Picked when the director builds the step, before the performance starts; without an object
    // it stays unset and OnEnter ends the step.
    if (m_pickItem) m_tranAttach = isRight ? m_pickItem->CatchedTran : m_pickItem->LHandTran;
}

Vec3 ActionPickupStep2::WithinReach(Vec3 position) {
    // Each limit is applied on its own and y is left alone: (0.8, 1, -1) becomes (0.5, 1, -1.6).
    if (position.x > kReachX) position.x = kReachX;
    if (position.x < -kReachX) position.x = -kReachX;
    if (position.z > kNearZ) position.z = kNearZ;
    if (position.z < kFarZ) position.z = kFarZ;
    return position;
}

void ActionPickupStep2::OnEnter() {
    ActionNode::OnEnter();
    if (!m_pincer || !m_pickItem || !m_tranAttach) return OnExit();
    PlayAnim(m_pickItem.Get(), m_animName, 0);
    PlayAnim(m_pincer, m_animPincer, kPincerFade);

    Ref<Node> subject;
    if (m_isAttachObj) {
        m_pincer->Root()->SetParent(m_tranAttach, Keep::World);
        m_pincer->Root()->SetLocalPosition(m_distance);
        m_pincer->Root()->SetLocalEuler(m_angle);
        subject = m_pickItem->Root();
    } else {
        m_pickItem->Root()->SetParent(m_isRight ? m_pincer->CatchedTran : m_pincer->LHandTran, Keep::World);
        m_pickItem->Root()->SetLocalPosition(m_distance);
        m_pickItem->Root()->SetLocalEuler(m_angle);
        subject = m_pincer->Root();
    }
    m_pickItem->RestoreSpawn();

    const Vec3 placed = subject->LocalPosition();
    const Vec3 corrected = WithinReach(placed);
    // Exact comparison is enough, because WithinReach returns coordinates inside the limits
    // unchanged.
    if (corrected == placed) return OnExit();
    Tweens::MoveLocal(subject, corrected, kCorrectionSeconds)
        .Eased(m_curve)
        .OnComplete(Bind(this, &ActionPickupStep2::OnExit));
}

}  // namespace tide
