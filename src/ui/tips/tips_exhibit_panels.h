#pragma once

#include <deque>
#include <string>

#include "ui/tips/tips_section.h"

namespace tide {

struct CfgItemTable;

struct ExhibitionRewardInfo {
    std::string rewardName;
    std::string rewardImageName;
    std::string rewardDes;
    bool isExchangeCoin = false;
    Callback<> CloseAction;
};

/// The overlay's four panels about the exhibition hall. Each pops in and is closed by a tap on its mask.
class TipsExhibitPanels final : public TipsSection {
public:
    /// Rewards are shown one at a time, oldest first.
    void ShowExhibitionReward(ExhibitionRewardInfo info) { m_rewardInfos.push_back(std::move(info)); }
    void CloseExhibitionReward();
    /// A reward's image is a sprite of the atlas; any other is a find's icon, and shows its income.
    void ShowExhibitionTips(std::string name, std::string_view imageName, std::string description, bool showBackground,
                            bool isReward, int income);
    void CloseExhibitionTips() { Show("ExhibitionTips", false); }
    void ShowExhibitionRewardInfo(const CfgItemTable& item);
    void CloseExhibitionRewardInfo() { Show("ExhibitionRewardTips", false); }
    void ShowExhibitionUnlockTips() { PopIn("ExhibitionUnlockNewArea", "ExhibitionUnlockEffect"); }
    void CloseExhibitionUnlockTips();

private:
    void OnAwake() override;
    void OnUpdate() override;
    void PopIn(std::string_view panel, std::string_view content);
    bool IsPoppingIn(std::string_view content) const;

    std::deque<ExhibitionRewardInfo> m_rewardInfos;
};

}  // namespace tide
