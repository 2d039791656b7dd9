#pragma once

#include <string>

#include "engine/motion/clip.h"
#include "framework/animation/anim_node.h"

namespace tide {

class ClipBlender;

/// One clip of an `AnimPlayable`, under its name and on its layer.
class AnimState final : public AnimNode {
public:
    AnimState(Asset<Clip> clip, std::string name, int layer);

    const std::string& Name() const { return m_name; }
    int Layer() const { return m_layer; }
    Wrap WrapMode() const { return m_wrap; }
    /// How long a pass takes at the present speed.
    float ClipLength() const;
    float NormalizedTime() const;
    void SetNormalizedTime(float time) { SetTime(m_clip->Length() * time); }

    /// A clip that does not repeat starts over; a loop goes on from where it was paused.
    void PlayNode() override;
    /// Moves the clock and adds that moment of the clip to the pose.
    void Evaluate(float deltaTime, float weight, ClipBlender& pose);

private:
    Asset<Clip> m_clip;
    std::string m_name;
    int m_layer;
    /// Taken when the state is made, since the clip is shared with models that may wrap it otherwise.
    Wrap m_wrap;
};

}  // namespace tide
