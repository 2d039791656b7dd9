/*
 * Looks up a model's animation states by name and changes their time, speed or playback through
 * one shared behaviour. Except for the play and stop requests and the two queries, the calls
 * change the looked-up state directly, so a missing behaviour or state must be ruled out first.
 */
#include "level/entities/entity_animation.h"

#include "framework/animation/anim_state.h"
#include "framework/module/orvex_log.h"
#include "level/entities/anim_behaviour.h"

namespace tide {

EntityAnimation::EntityAnimation(Ref<AnimBehaviour> anim, std::string model)
    : m_animation(std::move(anim)), m_model(std::move(model)) {}

void EntityAnimation::Play(std::string_view name, float fadeLength, float normalizedTime) {
    // A model without a behaviour takes the same path as one that lacks the state, so both end in
    // the warning.
    const Ref<AnimState> state = m_animation ? m_animation->GetState(name) : nullptr;
    if (!state) {
        OrvexLog::Warning("The model " + m_model + " has no animation " + std::string(name) + ".");
        return;
    }
    state->SetNormalizedTime(normalizedTime);
    m_animation->Play(name, fadeLength);
}

void EntityAnimation::Stop(std::string_view name) {
    if (m_animation) m_animation->Stop(name);
}

bool EntityAnimation::IsPlaying(std::string_view name) const {
    return m_animation && m_animation->IsPlaying(name);
}

bool EntityAnimation::IsContains(std::string_view name) const {
    return m_animation && m_animation->IsContains(name);
}

void EntityAnimation::Sample(std::string_view name, float progress) {
    if (!m_animation) return;
    // Seconds become a share of the clip: 0.5 in a 2-second clip gives 0.25, and 3 is held at 1. A
    // clip of zero length is skipped, as it would divide by zero.
    const Ref<AnimState> state = m_animation->GetState(name);
    if (!state || state->ClipLength() <= 0) return;
    state->SetNormalizedTime(Clamp01(progress / state->ClipLength()));
}

void EntityAnimation::SetSpeed(std::string_view name, float speed) {
    if (!m_animation) return;
    if (const Ref<AnimState> state = m_animation->GetState(name)) state->SetSpeed(speed);
}

void EntityAnimation::SetNormalizedTime(std::string_view name, float normalizedTime) {
    if (!m_animation) return;
    if (const Ref<AnimState> state = m_animation->GetState(name)) state->SetNormalizedTime(normalizedTime);
}

}  // namespace tide
