#pragma once

#include <string_view>
#include <vector>

#include "framework/animation/anim_state.h"

namespace tide {

/// One layer of an `AnimPlayable`. It cross-fades between the states played on it, and fades itself out and
/// disconnects once none of them has anything left to show.
class AnimMixer final : public AnimNode {
public:
    static constexpr float HIDE_DURATION = 0.25f;

    explicit AnimMixer(int layer) : m_layer(layer) {}

    int Layer() const { return m_layer; }

    void Play(AnimState& state, float fadeDuration);
    void Stop(std::string_view name);
    void Update(float deltaTime) override;
    /// Moves the clocks of its states and adds them to the open layer of the pose.
    void Evaluate(float deltaTime, ClipBlender& pose);

    bool IsContains(const AnimState& state) const;
    Ref<AnimState> FindState(std::string_view name) const;
    void RemoveState(std::string_view name);
    void PauseAll();
    void ResetMixer() { m_hiding = false; }
    void DisconnectMixer();

private:
    int m_layer;
    /// By input port; null where a slot is free.
    std::vector<Ref<AnimState>> m_states;
    bool m_hiding = false;
};

}  // namespace tide
