/*
 * Drives an AnimPlayable from the component's life cycle: OnAwake builds it and adds the clips,
 * OnEnable and OnDisable start and stop its graph, and OnUpdate advances it by the frame's time.
 * Before OnAwake there is no playable, so the calls by name do nothing and the queries give null
 * or false.
 */
#include "level/entities/anim_behaviour.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/animation/anim_playable.h"
#include "framework/animation/anim_state.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(AnimBehaviour);

void AnimationWrapper::Describe(Fields& fields) {
    fields("layer", Layer);
    fields("mode", Mode);
    fields("clip", Clip);
}

AnimBehaviour::AnimBehaviour() = default;

// Defined here because destroying the unique_ptr's target needs the complete AnimPlayable type.
AnimBehaviour::~AnimBehaviour() = default;

void AnimBehaviour::Describe(Fields& fields) {
    fields("animations", m_animations);
    fields("playAutomatically", m_playAutomatically);
    fields("animatePhysics", m_animatePhysics);
}

void AnimBehaviour::Play(std::string_view name, float fadeLength) {
    if (m_animPlayable) m_animPlayable->Play(name, fadeLength);
}

void AnimBehaviour::Stop(std::string_view name) {
    if (m_animPlayable) m_animPlayable->Stop(name);
}

Ref<AnimState> AnimBehaviour::GetState(std::string_view name) const {
    return m_animPlayable ? m_animPlayable->GetAnimState(name) : nullptr;
}

bool AnimBehaviour::IsPlaying(std::string_view name) const {
    return m_animPlayable && m_animPlayable->IsPlaying(name);
}

bool AnimBehaviour::IsContains(std::string_view name) const {
    return m_animPlayable && m_animPlayable->IsContains(name);
}

void AnimBehaviour::OnAwake() {
    m_animPlayable = std::make_unique<AnimPlayable>();
    m_animPlayable->Create(GetNode());
    for (const AnimationWrapper& wrapper : m_animations) {
        if (!wrapper.Clip) continue;
        // The mode is set on the clip itself, so two entries that share one clip object both end
        // with the later entry's mode.
        wrapper.Clip->SetWrap(wrapper.Mode);
        m_animPlayable->AddAnimation(std::string(wrapper.Clip->StateName()), wrapper.Clip, wrapper.Layer);
    }
}

void AnimBehaviour::OnEnable() {
    if (!m_animPlayable) return;
    m_animPlayable->PlayGraph();
    if (!m_playAutomatically) return;
    // Starts just the first entry that has a clip, and does so again each time the component is
    // enabled.
    for (const AnimationWrapper& wrapper : m_animations) {
        if (!wrapper.Clip) continue;
        m_animPlayable->Play(wrapper.Clip->StateName(), 0.25f);
        break;
    }
}

void AnimBehaviour::OnDisable() {
    if (m_animPlayable) m_animPlayable->StopGraph();
}

void AnimBehaviour::OnDestroy() {
    if (m_animPlayable) m_animPlayable->Destroy();
}

void AnimBehaviour::OnUpdate() {
    if (m_animPlayable) m_animPlayable->Update(Clock::Delta());
}

}  // namespace tide
