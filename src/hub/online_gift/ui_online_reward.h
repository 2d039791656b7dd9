#pragma once

#include <string_view>

#include "data/config/reward.h"
#include "ui/widgets/ui_collection_tip_base.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Countdown;
class Image;
class Text;
class UISignRewardTip;
class UISignRewardsInfo;
struct CfgOnlinegiftTable;

/// The picture of a gift, with its name.
class UIOnlineRewardInfoTip final : public UICollectionTipBase {
public:
    void Open(std::string_view title, std::string_view picture);
    void Close();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    Ref<Text> m_title;
    Ref<Image> m_rewardImage;
};

/// The online gift: the next gift with the time to it or the claim by video, and the grand gift at the end.
class UIOnLineReward final : public CanvasWindow {
public:
    void OnCreate() override;

    /// After a claim, which is granted whether or not the window is open.
    void ShowClaimed(const Reward& reward, bool over);

private:
    void InitUI();
    void ClaimReward();
    void OpenRewardInfo(const CfgOnlinegiftTable* gift);

    Ref<Node> m_content;
    Ref<Countdown> m_countDownTime;
    Ref<UISignRewardsInfo> m_curRewards;
    Ref<UISignRewardTip> m_congratulation;
    Ref<UIOnlineRewardInfoTip> m_rewardTips;
};

}  // namespace tide
