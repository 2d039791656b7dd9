#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "framework/time/timer.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// Covers a change of scene: fades in, loads, starts the music, lets the current procedure build itself under the
/// cover, and fades out. Opened with a `Destination`; opening it again starts over with the new one.
class UILoading final : public CanvasWindow {
public:
    struct Destination {
        std::string sceneName;
        std::string musicName;
    };

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

private:
    enum class SceneState { FadingIn = 1, Loading, FadingOut, Finished };

    static constexpr float HideTime = 0.5f;
    static constexpr float ShowTime = 0.8f;

    void OnSceneLoaded();
    void Fade(float from, float to, float seconds);

    Destination m_destination;
    SceneState m_sceneState = SceneState::Finished;
    Timer m_hideTimer = Timer::CreateOnceTimer(HideTime);
    Timer m_showTimer = Timer::CreateOnceTimer(ShowTime);
    Tween m_fade;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Text> m_txtTips;
};

}  // namespace tide
