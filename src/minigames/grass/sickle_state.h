#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class Animator;
class EntityPlayer;

/// The sickle that cuts the grass. It rests by the player's right hand, swings down to the ground point that the
/// finger pressed, follows a dragging finger, and plays its cutting stroke with a sound.
class SickleState final : public Component {
public:
    static constexpr std::string_view kCutSound = "Audio/UI/stage_cut_grass";

    /// The level calls this once the input object lies under the player's root.
    void SetHandTransform(Ref<EntityPlayer> player);
    /// Plays the stroke, unless one is playing.
    void PlaySickleAnimation();
    /// With `show`, swings from its rest to the world point; without, goes back to its rest.
    void RefreshSickleState(bool show, Vec3 point = {});
    /// Puts it at the world point at once.
    void RefreshSicklePosition(Vec3 point);

    Ref<Node> Sickle() const { return m_sickle; }
    /// The rest place, in the space of the player's root.
    Vec3 RestPosition() const;

    void Describe(Fields& fields) override;

private:
    /// Where the sickle's positions are counted from: its parent, which lies on the player's root.
    Ref<Node> Frame() const;

    Ref<Animator> m_animation;
    std::string m_sickleClip;
    Ref<Node> m_sickle;
    Ref<EntityPlayer> m_hand;
    Vec3 offset{0, 0, 0.12f};
    float m_moveTime = 0.3f;
};

}  // namespace tide
