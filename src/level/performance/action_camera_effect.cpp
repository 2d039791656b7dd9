/*
 * Drives the dissolve amount of the filter found on the level camera's node. OnEnter enables the
 * filter and starts a tween from 0 to 1 over m_lastTime that feeds Apply. When the tween
 * completes, Finish disables the filter and ends the node.
 */
#include "level/performance/action_camera_effect.h"

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "level/camera/post_process_example.h"
#include "level/entities/entity_player.h"
#include "level/game_world_base.h"

namespace tide {

ActionCameraEffect::ActionCameraEffect(SimpleDirector& director, float time) : ActionNode(director), m_lastTime(time) {}

void ActionCameraEffect::OnEnter() {
    ActionNode::OnEnter();
    const Ref<GameWorldBase> world = m_player ? m_player->World() : nullptr;
    const Ref<Camera> camera = world ? world->GetCamera() : nullptr;
    m_effect = camera ? camera->GetNode().Get<PostProcessExample>() : nullptr;
    if (!m_effect) {
        OnExit();
        return;
    }
    m_effect->SetEnabled(true);
    m_timer = 0;
    // Writes 0 before the tween's first step, because Finish leaves its last amount in the
    // material and the newly enabled filter could otherwise show it.
    Apply(0);
    Tweens::Value(this, 0, 1, m_lastTime, Bind(this, &ActionCameraEffect::Apply))
        .OnComplete(Bind(this, &ActionCameraEffect::Finish));
}

void ActionCameraEffect::Apply(float amount) {
    m_timer = amount;
    if (m_effect) m_effect->PostProcessMat.Set(PostProcessExample::kDissolveAmount, m_timer);
}

void ActionCameraEffect::Finish() {
    if (m_effect) {
        m_effect->SetEnabled(false);
        m_effect->PostProcessMat.Set(PostProcessExample::kDissolveAmount, m_timer);
    }
    OnExit();
}

}  // namespace tide
