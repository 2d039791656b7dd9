#pragma once

#include <vector>

#include "data/config/reward.h"
#include "engine/scene/component.h"
#include "ui/widgets/ui_collection_tip_base.h"

namespace tide {

class Image;
class Text;

/// One reward: its picture and "name+amount". Resources and goods have a picture; other kinds leave the cell as it was.
class UISingleReward : public Component {
public:
    void SetContent(const Reward& reward);
    const Reward& GetReward() const { return m_reward; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> rewardImage;
    Ref<Image> iconItem;
    Ref<Text> rewardInfo;
    Reward m_reward;
};

/// A reward cell that can wear a "x2" mark, which lands from large.
class UISignSingleReward final : public UISingleReward {
public:
    void SetContent(const Reward& reward, bool isDouble);

    void Describe(Fields& fields) override;

private:
    Ref<Node> doubleTip;
};

/// A row of reward cells, each shown only while it has a reward.
class UISignRewardsInfo final : public Component {
public:
    void SetContent(const std::vector<Reward>& rewards);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<UISingleReward>> uiRewards;
};

/// The pop-up that shows what a claim gave. Closing it flies the coins home.
class UISignRewardTip final : public UICollectionTipBase {
public:
    void Open(const std::vector<Reward>& rewards, bool isDouble, Callback<> closeAction);
    void Close();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    std::vector<Ref<UISignSingleReward>> uiRewards;
    std::int64_t coinChange = 0;
};

}  // namespace tide
