/*
 * Shows how many videos are left, what each brings, and one of three nodes for the state of the
 * offer. It is redrawn when energy changes and, for the countdown, once more than a second of game
 * time has passed. A click starts a video, whose reward closes the window with a tip; during the
 * newbie guide the energy is given straight away instead.
 */
#include "ui/energy/ui_gain_energy.h"

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "data/energy/energy_manager.h"
#include "data/player_event.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr double kRefreshSeconds = 1;
constexpr std::string_view kVideoDescription = "激励视频|外围体力购买|物品购买|0|外围体力购买";

void CloseWithGainTip() {
    UITools::CloseWindow<UIGainEnergy>();
    UITools::ShowTips(Format("{0}+{1}", CfgItem::Get(ItemId::ENERGY).ItemName, Constants().AdChance));
}

}  // namespace

TIDE_WINDOW(UIGainEnergy, .WindowLayer = EWindowLayer::Tips);

void UIGainEnergy::OnCreate() {
    m_video = Find("BtnVideo");
    m_coolingDown = Find("BtnVideoDisable");
    m_usedUp = Find("BtnVideoDisableUseUp");
    m_leftCount = Find<Text>("TxtVideoLeftCount");
    m_energiesPerVideo = Find<Text>("TxtEnergiesPerVideo");
    m_leftTime = Find<Text>("TxtVideoLeftTime");
    OnClick("BtnClose", &UIGainEnergy::Close);
    OnClick("BtnVideo", &UIGainEnergy::ClickVideo);
    EventGrouper.AddListener<PlayerEvent::EnergyChange>(this, &UIGainEnergy::OnRefresh);
}

void UIGainEnergy::OnRefresh() {
    // Any refresh restarts the second, also one caused by EnergyChange.
    m_lastRefresh = Clock::GameTime();
    const Ref<EnergyManager> energy = EnergyManager::Instance();
    const int videosLeft = energy->GetLeftVideoCount();
    const int seconds = energy->GetNextVideoSeconds();
    m_leftCount->SetText(UITools::GetLanguage("UITips_HPBuyLimit", videosLeft, Constants().AdChanceLimit));
    m_energiesPerVideo->SetText(Format("+{0}", energy->GetEnergiesPerVideo()));

    // Each is set straight to its state: hiding the button for a moment would drop a press that is under way.
    m_usedUp->SetActive(videosLeft <= 0);
    // The three conditions exclude one another: with 2 videos left and 30 seconds to wait only
    // m_coolingDown is active, and with 0 left only m_usedUp, whatever the seconds.
    m_video->SetActive(videosLeft > 0 && seconds <= 0);
    m_coolingDown->SetActive(videosLeft > 0 && seconds > 0);
    if (m_coolingDown->IsActive()) m_leftTime->SetText(TimeUtil::GetFormattedLeftTime(seconds));
}

void UIGainEnergy::OnUpdate() {
    if (Clock::GameTime() - m_lastRefresh > kRefreshSeconds) OnRefresh();
}

void UIGainEnergy::ClickVideo() {
    if (NewbieGuideManager::Instance()->IsDoingGuide()) {
        CloseWithGainTip();
        EnergyManager::Instance()->AddEnergy(Constants().AdChance, false);
        return;
    }
    // Captures nothing, so it does not depend on this window still being there. Without a reward
    // the window stays open.
    const auto onEnd = [](bool rewarded) {
        if (rewarded) CloseWithGainTip();
    };
    EnergyManager::Instance()->WatchVideoToGainEnergy(onEnd, kVideoDescription);
}

}  // namespace tide
