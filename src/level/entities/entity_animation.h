#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace tide {

class AnimBehaviour;

/// The animations of an entity's model. Every call does nothing, or answers false, when the model has none: a figure
/// that is never animated (the player's rig, a buried find) carries no clips.
class EntityAnimation {
public:
    /// `model` names the figure in warnings.
    EntityAnimation(Ref<AnimBehaviour> anim, std::string model);

    /// Plays the state from that point of its length (0 to 1) with a cross-fade. A state that the model lacks is
    /// skipped with a warning: the content misses a clip that the game asks for.
    void Play(std::string_view name, float fadeLength = 0.25f, float normalizedTime = 0);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsContains(std::string_view name) const;
    /// Poses the state at `progress` seconds into its clip.
    void Sample(std::string_view name, float progress);
    void SetSpeed(std::string_view name, float speed);
    void SetNormalizedTime(std::string_view name, float normalizedTime);

    Ref<AnimBehaviour> Behaviour() const { return m_animation; }

private:
    Ref<AnimBehaviour> m_animation;
    std::string m_model;
};

}  // namespace tide
