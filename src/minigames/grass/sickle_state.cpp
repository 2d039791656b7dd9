/*
 * Moves the sickle node and plays its stroke on request from the input code. Swings are tweens in
 * the parent's space, while following the finger sets the world position directly; both kill the
 * running tween first, or it would go on pulling the node to its old target.
 */
#include "minigames/grass/sickle_state.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "framework/audio/audio_manager.h"
#include "minigames/grass/grass_level.h"

namespace tide {

TIDE_COMPONENT(SickleState);

void SickleState::SetHandTransform(Ref<EntityPlayer> player) {
    m_hand = player;
    Tweens::Kill(m_sickle);
    m_sickle->SetLocalPosition(RestPosition());
}

void SickleState::PlaySickleAnimation() {
    // Plants cut while a stroke is still running share that stroke and its one sound.
    if (!m_animation || (m_animation->State() == m_sickleClip && !m_animation->IsDone())) return;
    m_animation->Play(m_sickleClip);
    AudioManager::Instance()->PlaySound(std::string(kCutSound));
}

void SickleState::RefreshSickleState(bool show, Vec3 point) {
    Tweens::Kill(m_sickle);
    if (show) {
        // Starts from the rest place even if the sickle was still on its way back from an earlier
        // cut.
        m_sickle->SetLocalPosition(RestPosition());
        const Ref<Node> frame = Frame();
        // MoveLocal takes a position in the parent's space, so the world point is converted first.
        Tweens::MoveLocal(m_sickle, frame ? frame->ToLocal(point) : point, m_moveTime);
    } else {
        Tweens::MoveLocal(m_sickle, RestPosition(), m_moveTime);
    }
}

void SickleState::RefreshSicklePosition(Vec3 point) {
    Tweens::Kill(m_sickle);
    m_sickle->SetPosition(point);
}

Vec3 SickleState::RestPosition() const {
    return GrassLevel::RightHandRest() + offset;
}

void SickleState::Describe(Fields& fields) {
    fields("animation", m_animation);
    fields("sickleClip", m_sickleClip);
    fields("sickle", m_sickle);
    fields("offset", offset);
    fields("moveTime", m_moveTime);
}

Ref<Node> SickleState::Frame() const {
    return m_sickle->Parent();
}

}  // namespace tide
