#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "framework/time/timer.h"

namespace tide {

class GameLauncher;
class Image;
class Slider;
class Template;
class Text;
class UIIDFAGuideTip;

/// The launch screen. It plays a splash, then shows a bar that follows the boot, and releases the launcher's two
/// waits. It also holds what the start of play may need: a button to quit, and a panel to retry the login. It is no
/// window: it lives in the boot scene, where it is found by its tag.
class UIPatch final : public Component {
public:
    static constexpr std::string_view kTag = "PatchTag";

    /// Replaces the bar by the retry panel.
    void LoginFail();
    void ShowIDFAGuide(Callback<> onClose);
    /// Takes the retry panel's text from the publisher's remote texts.
    Routine refreshLoginFailStr();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine ShowVersionAndAge();
    void FollowProgress();
    void OnBarFull();

    void OnAgreeProtocol();
    void OnQuitApplication();
    void LoadAgainClick();
    void AgeTipsClick();
    void AgeTipsCloseClick();

    Ref<GameLauncher> m_launcher;
    Ref<Slider> m_slider;
    Ref<Text> m_txtSlider;
    Ref<Node> m_tranBg;
    Ref<Node> m_btnDisconnect;
    Ref<Image> m_iconAge;
    Ref<Node> m_goMvBg;
    Asset<Template> m_goAgreement;
    Ref<UIIDFAGuideTip> m_idfaGuide;
    Ref<Node> m_loginFailObj;
    Ref<Text> m_loginFailStr;
    Ref<Text> m_textVersionInfo;
    Ref<Node> m_ageWindow;
    float m_mvPlayTime = 10;
    /// The share of its distance to the boot's progress that the bar closes in a second.
    float m_smooth = 0.01f;

    Timer m_timer = Timer::CreateOnceTimer(0);
    bool m_isPlayMv = true;
    bool m_hasStart = false;
    bool m_hasOver = false;
    float m_currentValue = 0;
};

}  // namespace tide
