/*
 * Holds the states played on one layer, each in the slot that matches its input port. Playing a
 * state fades it in and the others out. Evaluating moves the clocks and adds the poses, while
 * updating moves the fades and takes the layer out of the tree once nothing on it is left to show.
 */
#include "framework/animation/anim_mixer.h"

#include <algorithm>

namespace tide {

void AnimMixer::Play(AnimState& state, float fadeDuration) {
    ResetMixer();
    if (!IsContains(state)) {
        // A free slot is used again and the others stay where they are, because a slot's index is
        // the port its state writes to.
        const auto port = std::ranges::find(m_states, Ref<AnimState>()) - m_states.begin();
        if (port == std::ssize(m_states)) m_states.emplace_back();
        state.Connect(*this, static_cast<int>(port));
        m_states[port] = state;
    }
    for (const Ref<AnimState>& other : m_states) {
        if (!other || other.Get() == &state) continue;
        other->StartFade(0, fadeDuration);
        // The others stand still in their last pose while they fade out.
        other->PauseNode();
    }
    state.StartFade(1, fadeDuration);
    state.PlayNode();
}

void AnimMixer::Stop(std::string_view name) {
    if (const Ref<AnimState> state = FindState(name)) state->SetDone();
}

void AnimMixer::Update(float deltaTime) {
    AnimNode::Update(deltaTime);
    bool isSpent = true;
    for (const Ref<AnimState>& state : m_states) {
        if (!state) continue;
        state->Update(deltaTime);
        // A looping state is never done by itself, so it holds the layer until it is stopped or
        // has faded out.
        isSpent = isSpent && (state->IsDone() || state->IsWeightless());
    }
    if (isSpent && !m_hiding) {
        m_hiding = true;
        StartFade(0, HIDE_DURATION);
    }
    if (m_hiding && IsWeightless()) DisconnectMixer();
}

void AnimMixer::Evaluate(float deltaTime, ClipBlender& pose) {
    // The states get the layer's own step, so pausing or slowing the layer does the same to all of
    // them.
    const float step = AdvanceTime(deltaTime);
    for (const Ref<AnimState>& state : m_states) {
        if (state) state->Evaluate(step, InputWeight(state->InputPort()), pose);
    }
}

bool AnimMixer::IsContains(const AnimState& state) const {
    return std::ranges::find(m_states, &state, &Ref<AnimState>::Get) != m_states.end();
}

Ref<AnimState> AnimMixer::FindState(std::string_view name) const {
    for (const Ref<AnimState>& state : m_states) {
        if (state && state->Name() == name) return state;
    }
    return nullptr;
}

void AnimMixer::RemoveState(std::string_view name) {
    const Ref<AnimState> state = FindState(name);
    if (!state) return;
    m_states[state->InputPort()] = nullptr;
    state->Disconnect();
    state->Destroy();
}

void AnimMixer::PauseAll() {
    for (const Ref<AnimState>& state : m_states) {
        if (state) state->PauseNode();
    }
}

void AnimMixer::DisconnectMixer() {
    for (const Ref<AnimState>& state : m_states) {
        if (state) state->Disconnect();
    }
    m_states.clear();
    Disconnect();
}

}  // namespace tide
