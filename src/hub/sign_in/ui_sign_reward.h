#pragma once

#include <vector>

#include "data/config/reward.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class CanvasGroup;
class UISignRewardTip;
class UISignRewardsInfo;

/// The daily sign-in: the calendar with today's day, claimed free or doubled by a video, and a second claim by video.
/// After the first claim of a day it slides over to a panel with tomorrow's rewards.
class UISignReward final : public CanvasWindow {
public:
    void OnCreate() override;

    /// Shows what a claim gave over the window; `first` says whether it was the day's first claim.
    void ShowClaimed(const std::vector<Reward>& rewards, bool isDouble, bool first);

private:
    void InitUI();
    void RefreshCalendar();
    void ClickDirectReceive();
    void FollowFirstClaim();
    void FollowSecondClaim();

    Ref<Node> m_content;
    Ref<Node> m_todayPanel;
    Ref<Node> m_tomorrowPanel;
    Ref<UISignRewardsInfo> m_todayRewards;
    Ref<UISignRewardsInfo> m_tomorrowReward;
    Ref<UISignRewardsInfo> m_tmcTomorrowRewards;
    Ref<UISignRewardsInfo> m_tmcTodayRewards;
    Ref<CanvasGroup> m_todayReceived;
    Ref<CanvasGroup> m_tomorrowReceived;
    Ref<UISignRewardTip> m_congratulation;
};

}  // namespace tide
