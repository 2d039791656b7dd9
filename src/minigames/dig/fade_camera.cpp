/*
 * Moves opacity in a straight line from its current value to 0 or 1 over game time, then runs the
 * waiting actions once. Callers that want another starting point set opacity before the fade.
 */
#include "minigames/dig/fade_camera.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(FadeCamera);

void FadeCamera::Begin(int endOpacity, float seconds) {
    m_duration = seconds;
    m_startTime = Clock::GameTime();
    m_isFading = true;
    m_startOpacity = opacity;
    m_endOpacity = endOpacity;
}

void FadeCamera::StopFade() {
    m_fadeDoneAction.clear();
    m_isFading = false;
}

void FadeCamera::OnUpdate() {
    if (!m_isFading) return;
    const float share =
        m_duration > 0 ? std::clamp(static_cast<float>(Clock::GameTime() - m_startTime) / m_duration, 0.0f, 1.0f) : 1;
    // From 0.3 to 1, half the time gives 0.3 + 0.7 * 0.5 = 0.65. A duration of 0 ends at the first
    // update.
    opacity = m_startOpacity + (static_cast<float>(m_endOpacity) - m_startOpacity) * share;
    if (opacity != static_cast<float>(m_endOpacity)) return;
    m_isFading = false;
    // An action may close what owns this camera, or start another fade.
    std::vector<Callback<>> actions = std::move(m_fadeDoneAction);
    m_fadeDoneAction.clear();
    for (Callback<>& action : actions) action();
}

void FadeCamera::Adjust(PictureEffects& effects) const {
    if (opacity >= 1) return;
    effects.fade = color.WithAlpha(1 - std::max(0.0f, opacity));
}

void FadeCamera::Describe(Fields& fields) {
    fields("opacity", opacity);
    fields("color", color);
}

}  // namespace tide
