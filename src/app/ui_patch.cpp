/*
 * Drives the launch screen from two sources: its own splash timer and the launcher's TargetNum.
 * The end of the splash clears WaitMv, which lets the boot go on to the resources. The bar appears
 * with the first progress and glides after TargetNum; when full, it clears Wait, at once or after
 * the player's consent, and the updates stop. The retry panel works apart from this, since the
 * login begins only after the bar is done.
 */
#include "app/ui_patch.h"

#include <cmath>

#include "app/game_launcher.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/assets/web_request.h"
#include "framework/util/game_log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "publisher/compliance/ui_agreement_main.h"
#include "publisher/compliance/ui_idfa_tips.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr std::string_view ChannelPrivateKey = "ChannelPrivate";
/// The boot's progress by which the version text has been read.
constexpr float kVersionKnown = 0.1f;
/// The bar only ever approaches its target; past this it counts as full.
constexpr float kNearlyFull = 0.98f;

/// For these codes the SDK has told the player itself.
bool IsSilentLoginFailure(int code) {
    return code == -1004 || code == -1;
}

}  // namespace

TIDE_COMPONENT(UIPatch);

// NodeInit logs in after the bar has filled, when m_hasOver has already stopped OnUpdate, so
// nothing there switches the slider on again.
void UIPatch::LoginFail() {
    m_slider->GetNode().SetActive(false);
    m_loginFailObj->SetActive(true);
}

void UIPatch::ShowIDFAGuide(Callback<> onClose) {
    m_idfaGuide->GetNode().SetActive(true);
    m_idfaGuide->Open(std::move(onClose));
}

Routine UIPatch::refreshLoginFailStr() {
    const std::string url = RemoteConfigManager::MakeURL(Format("LoginContent_{0}", SDKUtil::GetChannelName()));
    GameLog::Log(Format("登录失败url::{0}", url));
    WebGetRequest request(url);
    request.DownLoad();
    co_await request;
    if (request.HasError()) {
        request.ReportError();
    } else {
        // Tags are switched off before the text is set, so that the downloaded text appears as it
        // is written. A reply without text empties the label, while a failed request leaves the
        // old text.
        m_loginFailStr->SetReadsTags(false);
        m_loginFailStr->SetText(request.GetText().value_or(""));
    }
}

void UIPatch::Describe(Fields& fields) {
    fields("launcher", m_launcher);
    fields("slider", m_slider);
    fields("txtSlider", m_txtSlider);
    fields("tranBg", m_tranBg);
    fields("btnDisconnect", m_btnDisconnect);
    fields("iconAge", m_iconAge);
    fields("goMvBg", m_goMvBg);
    fields("goAgreement", m_goAgreement);
    fields("idfaGuide", m_idfaGuide);
    fields("loginFailObj", m_loginFailObj);
    fields("loginFailStr", m_loginFailStr);
    fields("textVersionInfo", m_textVersionInfo);
    fields("ageWindow", m_ageWindow);
    fields("MVPlayTime", m_mvPlayTime);
    fields("Smooth", m_smooth);
}

void UIPatch::DescribeActions(Actions& actions) {
    actions("OnQuitApplication", &UIPatch::OnQuitApplication);
    actions("LoadAgainClick", &UIPatch::LoadAgainClick);
    actions("AgeTipsClick", &UIPatch::AgeTipsClick);
    actions("AgeTipsCloseClick", &UIPatch::AgeTipsCloseClick);
}

void UIPatch::OnStart() {
    m_slider->SetValue(0);
    m_slider->GetNode().SetActive(false);
    // The inverse of the background's horizontal scale: for a background at 1.25 the slider gets
    // 0.8, and the product of the two is 1.
    m_slider->GetNode().SetLocalScale(1 / m_tranBg->LocalScale().x);
    m_loginFailObj->SetActive(false);
    m_btnDisconnect->SetActive(false);
    m_textVersionInfo->GetNode().SetActive(false);
    m_goMvBg->SetActive(true);
    // Replaces the timer that the member starts with, whose length of 0 would end the splash at
    // once.
    m_timer = Timer::CreateOnceTimer(m_mvPlayTime);
    StartRoutine(ShowVersionAndAge());
}

void UIPatch::OnUpdate() {
    if (m_hasOver) return;
    if (m_timer.Update(Clock::Delta())) {
        m_isPlayMv = false;
        m_launcher->WaitMv = false;
        m_goMvBg->SetActive(false);
    }
    if (m_isPlayMv) return;
    // While TargetNum is 0 the && stops before the exchange, so m_hasStart stays false. The first
    // progress sets it, and the slider is switched on just that once.
    if (m_launcher->TargetNum > 0 && !std::exchange(m_hasStart, true)) m_slider->GetNode().SetActive(true);
    if (m_hasStart) FollowProgress();
}

Routine UIPatch::ShowVersionAndAge() {
    // The launcher reaches 0.1 right after creating the resource manager, which the icon's sprite
    // needs.
    co_await Until([this] { return m_launcher->TargetNum >= kVersionKnown; });
    m_textVersionInfo->SetText(Format("版本号：{0}", SDKUtil::VersionInfo()));
    m_textVersionInfo->GetNode().SetActive(true);
    m_iconAge->SetSprite(LoadAsset<Sprite>(SDKUtil::IsHuaweiChannel() ? "Common_icon_12jia" : "Common_icon_8jia"));
    m_iconAge->GetNode().SetActive(true);
}

void UIPatch::FollowProgress() {
    // Moves by a share of the distance that is left, so the bar slows down as it gets closer. With
    // a share of 0.05, a bar at 0.5 with a target of 1 goes to 0.525.
    m_currentValue = Lerp(m_currentValue, m_launcher->TargetNum, Clock::Delta() * m_smooth);
    if (m_currentValue > kNearlyFull) {
        // The jump to 1 makes the bar end on exactly 100%, which the approach alone would not
        // bring about.
        m_currentValue = 1;
        m_hasOver = true;
        OnBarFull();
    }
    m_slider->SetValue(m_currentValue);
    // Rounds to the nearest whole percent: 0.427 is shown as 43%.
    m_txtSlider->SetText(Format("{0}%", ToInt(std::nearbyint(m_currentValue * 100))));
}

void UIPatch::OnBarFull() {
    GameLog::Log(Format("channel type : {0}", SDKManager::Instance()->ChannelType()));
    // On this channel the launcher stays at its second wait until the player agrees. The panel is
    // made under this screen's own parent, and its callback clears Wait.
    if (SDKUtil::IsHuaweiChannel()) {
        const Ref<Node> panel = m_goAgreement->Instantiate(GetNode().Parent());
        Require<UIAgreementMain>(*panel)->onAgree = Bind(this, &UIPatch::OnAgreeProtocol);
    } else {
        m_launcher->Wait = false;
    }
}

void UIPatch::OnAgreeProtocol() {
    Preferences::SetInt(ChannelPrivateKey, 1);
    m_launcher->Wait = false;
}

void UIPatch::OnQuitApplication() {
    System::RequestQuit();
}

void UIPatch::LoadAgainClick() {
    const Ref<SDKManager> sdk = SDKManager::Instance();
    if (sdk->IsLoginIn()) return GameLog::Log("已成功登录，不需要重复登录");
    // Success needs no step here, because NodeInit's routine polls the login state and moves on by
    // itself. The callback captures nothing, so it does not depend on this screen still being
    // there.
    sdk->SDKAccoutLoginIn([](bool success, int code) {
        if (!success && !IsSilentLoginFailure(code)) UITools::ShowTips("登录失败，请重新登录");
    });
}

void UIPatch::AgeTipsClick() {
    m_ageWindow->SetActive(true);
}

void UIPatch::AgeTipsCloseClick() {
    m_ageWindow->SetActive(false);
}

}  // namespace tide
