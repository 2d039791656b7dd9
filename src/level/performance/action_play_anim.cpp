/*
 * Starts an object animation and a hand animation and ends in the same call, so the steps after it
 * may begin while both still play; a wait for them has to be authored as a step of its own.
 */
#include "level/performance/action_play_anim.h"

#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"

namespace tide {
namespace {

constexpr float kObjectFade = 0.15f;
constexpr float kPincerFade = 0.05f;

}  // namespace

ActionPlayAnim::ActionPlayAnim(SimpleDirector& director, bool isRight, std::string animName, std::string animPincer)
    : ActionNode(director),
      m_pincer(ChosenHand(isRight)),
      m_animName(std::move(animName)),
      m_animPincer(std::move(animPincer)) {}

void ActionPlayAnim::OnEnter() {
    ActionNode::OnEnter();
    PlayAnim(m_pickItem.Get(), m_animName, kObjectFade);
    PlayAnim(m_pincer, m_animPincer, kPincerFade);
    OnExit();
}

}  // namespace tide
