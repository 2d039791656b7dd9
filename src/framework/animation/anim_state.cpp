/*
 * Plays one clip as a leaf of the tree: it moves its clock, wraps the time as the clip asks and
 * adds the clip to the pose with the weight it is given.
 */
#include "framework/animation/anim_state.h"

#include <limits>
#include <utility>

#include "engine/motion/clip_blender.h"

namespace tide {

AnimState::AnimState(Asset<Clip> clip, std::string name, int layer)
    : m_clip(std::move(clip)), m_name(std::move(name)), m_layer(layer), m_wrap(m_clip->GetWrap()) {}

float AnimState::ClipLength() const {
    return Speed() == 0 ? std::numeric_limits<float>::infinity() : m_clip->Length() / Speed();
}

float AnimState::NormalizedTime() const {
    return m_clip->Length() > 0 ? Time() / m_clip->Length() : 1;
}

void AnimState::PlayNode() {
    // These two start over on each play; others go on from where their clock stands.
    if (m_wrap == Wrap::Once || m_wrap == Wrap::Hold) SetTime(0);
    AnimNode::PlayNode();
}

void AnimState::Evaluate(float deltaTime, float weight, ClipBlender& pose) {
    AdvanceTime(deltaTime);
    // Only `Once` becomes done at its end. `Hold` does not, and so keeps its layer showing.
    if (m_wrap == Wrap::Once && Time() >= m_clip->Length()) {
        SetTime(m_clip->Length());
        SetDone();
    }
    pose.Add(m_clip, WrapTime(Time(), m_clip->Length(), m_wrap), weight);
}

}  // namespace tide
