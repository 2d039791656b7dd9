/*
 * Drives the loading cover through a small state machine. `OnRefresh` starts the fade in,
 * `OnUpdate` waits for its timer and asks for the scene, the scene's callback starts the fade out,
 * and `OnUpdate` closes the window when the second timer ends. `m_sceneState` decides which timer
 * runs, so the fades and timers share the lengths `HideTime` and `ShowTime`.
 */
#include "ui/loading/ui_loading.h"

#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/scenes/scene_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kTipCount = 7;

}  // namespace

TIDE_WINDOW(UILoading, .WindowLayer = EWindowLayer::Loading);

void UILoading::OnCreate() {
    m_canvasGroup = Find<CanvasGroup>("Background");
    m_txtTips = Find<Text>("TextTips");
}

void UILoading::OnRefresh() {
    m_destination = UserData<Destination>();
    m_sceneState = SceneState::FadingIn;
    m_hideTimer.Reset();
    Fade(0, 1, HideTime);
    m_txtTips->SetText(UITools::GetLanguage(Format("General_Loading{0}", Random::Range(1, kTipCount + 1))));
}

// With an empty scene name nothing advances, neither the timers nor the state.
void UILoading::OnUpdate() {
    if (m_destination.sceneName.empty()) return;
    if (m_sceneState == SceneState::FadingIn && m_hideTimer.Update(Clock::Delta())) {
        // First the state: a scene that is loaded already calls back inside the request.
        m_sceneState = SceneState::Loading;
        SceneManager::Instance()->ChangeMainScene(m_destination.sceneName, true,
                                                  Bind(this, [this] { OnSceneLoaded(); }));
    } else if (m_sceneState == SceneState::FadingOut && m_showTimer.Update(Clock::Delta())) {
        // The state changes before the message goes out, so a handler that opens the window again
        // has its new `FadingIn` left in place.
        m_sceneState = SceneState::Finished;
        Close();
        FsmManager::Instance()->HandleMessage(PlayerEvent::LoadingEnd{});
    }
}

void UILoading::OnSceneLoaded() {
    // The window has been opened again since, and this is the scene of the earlier request.
    if (m_sceneState != SceneState::Loading) return;
    m_sceneState = SceneState::FadingOut;
    AudioManager::Instance()->PlayMusic(m_destination.musicName, true, true);
    m_showTimer.Reset();
    Fade(1, 0, ShowTime);
    // Sent while the cover has only begun to clear, after `Fade` has put its alpha at 1.
    FsmManager::Instance()->HandleMessage(PlayerEvent::SceneLoadOver{});
}

void UILoading::Fade(float from, float to, float seconds) {
    // Reopening can interrupt a running fade; left alive, it would drive the same alpha as the new
    // one.
    m_fade.Kill();
    m_canvasGroup->SetAlpha(from);
    m_fade = Tweens::Fade(m_canvasGroup, to, seconds);
}

}  // namespace tide
