/*
 * Owns the named states and drives a tree of root, layers and states. Clips are added once the
 * pose exists; playing one creates or reconnects the mixer of its layer, and each update blends
 * the connected layers from the lowest up, applies the pose and then moves the fades.
 */
#include "framework/animation/anim_playable.h"

#include <stdexcept>

#include "platform/log.h"

namespace tide {

void AnimPlayable::Create(Ref<Node> animator) {
    m_pose.emplace(*animator);
}

void AnimPlayable::Destroy() {
    m_mixers.clear();
    m_states.clear();
    m_pose.reset();
}

void AnimPlayable::Update(float deltaTime) {
    if (!m_pose || m_stopped) return;
    for (auto& [layer, mixer] : m_mixers) {
        if (!mixer.IsConnect()) continue;
        mixer.Evaluate(deltaTime, *m_pose);
        // This is the weight the mixer wrote in its last update, so a layer that has just been
        // connected still counts with 0.
        m_pose->EndLayer(m_root.InputWeight(layer));
    }
    m_pose->Apply();
    for (auto& [layer, mixer] : m_mixers) {
        if (mixer.IsConnect()) mixer.Update(deltaTime);
    }
}

bool AnimPlayable::AddAnimation(const std::string& name, const Asset<Clip>& clip, int layer) {
    if (name.empty()) throw std::invalid_argument("Name is null or empty.");
    if (!clip) throw std::invalid_argument("Clip is null.");
    if (layer < 0) throw std::invalid_argument("Layer must be greater than zero.");
    if (IsContains(name)) {
        Log::Warning("Animation already exists : {}", name);
        return false;
    }
    // Binding comes first, so that a clip which throws leaves no state behind. Before `Create`
    // there is no pose, and `value` throws.
    m_pose.value().Bind(clip);
    m_states.push_back(std::make_unique<AnimState>(clip, name, layer));
    return true;
}

bool AnimPlayable::RemoveAnimation(std::string_view name) {
    const Ref<AnimState> state = GetAnimState(name);
    if (!state) {
        Log::Warning("Not found Animation : {}", name);
        return false;
    }
    // The mixer has to let go of the state before the line below destroys it.
    if (state->IsConnect()) m_mixers.at(state->Layer()).RemoveState(name);
    std::erase_if(m_states, [removed = state.Get()](const auto& other) { return other.get() == removed; });
    return true;
}

void AnimPlayable::Play(std::string_view name, float fadeLength) {
    const Ref<AnimState> state = GetAnimState(name);
    if (!state) return Log::Warning("Not found animation {}", name);
    // A mixer is made when its layer is first played and stays in the map after it disconnects.
    // Its layer number is also its port at the root.
    AnimMixer& mixer = m_mixers.try_emplace(state->Layer(), state->Layer()).first->second;
    // Connecting resets the weight to 0, so it must come before the fade. The fade also brings
    // back a layer that is on its way out.
    if (!mixer.IsConnect()) mixer.Connect(m_root, mixer.Layer());
    mixer.StartFade(1, fadeLength);
    mixer.Play(*state, fadeLength);
}

void AnimPlayable::Stop(std::string_view name) {
    const Ref<AnimState> state = GetAnimState(name);
    if (!state) return Log::Warning("Not found animation {}", name);
    if (!state->IsConnect()) return;
    const auto mixer = m_mixers.find(state->Layer());
    if (mixer == m_mixers.end()) throw std::logic_error("Should never get here.");
    mixer->second.Stop(name);
}

bool AnimPlayable::IsPlaying(std::string_view name) const {
    const Ref<AnimState> state = GetAnimState(name);
    // A clip that has run out still counts until its layer disconnects or another clip on the
    // layer is played, as being done does not pause it.
    return state && state->IsConnect() && state->States() == EAnimStates::Playing;
}

Ref<AnimState> AnimPlayable::GetAnimState(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->Name() == name) return *state;
    }
    return nullptr;
}

}  // namespace tide
