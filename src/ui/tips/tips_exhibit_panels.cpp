/*
 * Fills the exhibition panels and pops them in. Rewards pass through a queue: OnUpdate shows the
 * front one while the reward panel is hidden, and closing it pops that entry, so the next turns up
 * in a later update. The other panels open at once, and a further call overwrites what they show.
 * PopIn and IsPoppingIn share the scale tween on a panel's content, which holds off a close.
 */
#include "ui/tips/tips_exhibit_panels.h"

#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/core/guard.h"
#include "engine/motion/tween.h"
#include "platform/format.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {

TIDE_COMPONENT(TipsExhibitPanels);

void TipsExhibitPanels::CloseExhibitionReward() {
    // A tap during the 0.3 seconds of the pop-in does nothing, so a reward cannot be tapped away
    // before it has grown.
    if (m_rewardInfos.empty() || IsPoppingIn("ExhibitionRewardContent")) return;
    // The action runs while its entry is still at the front. A reward that it queues goes to the
    // back, so the pop below still removes the one being closed.
    Guarded("Closing an exhibit reward", m_rewardInfos.front().CloseAction);
    m_rewardInfos.pop_front();
    Show("ExhibitionReward", false);
}

void TipsExhibitPanels::ShowExhibitionTips(std::string name, std::string_view imageName, std::string description,
                                           bool showBackground, bool isReward, int income) {
    SetText("ExhibitionItemName", std::move(name));
    if (isReward) {
        Find<UISprite>("ExhibitionItemImage")->SetSpriteName(imageName);
    } else {
        SetObjectIcon(*Find<Image>("ExhibitionItemImage"), imageName);
        SetText("ExhibitionIncomeTipsText", ToText(income));
    }
    Show("ExhibitionIncomeTips", !isReward);
    SetText("ExhibitionItemDes", std::move(description));
    PopIn("ExhibitionTips", "ExhibitionTipsContent");
    Show("ExhibitionItemBG", showBackground);
}

void TipsExhibitPanels::ShowExhibitionRewardInfo(const CfgItemTable& item) {
    Find<UISprite>("ExhibitionRewardImage")->SetSpriteName(item.Icon);
    SetText("ExhibitionRewardDes", item.ItemDes);
    SetText("ExhibitionRewardValue", ToText(item.Value));
    PopIn("ExhibitionRewardTips", "ExhibitionRewardTipsContent");
}

void TipsExhibitPanels::CloseExhibitionUnlockTips() {
    if (!IsPoppingIn("ExhibitionUnlockEffect")) Show("ExhibitionUnlockNewArea", false);
}

void TipsExhibitPanels::OnAwake() {
    OnClick("ExhibitionMask", Bind(this, &TipsExhibitPanels::CloseExhibitionReward));
    OnClick("ExhibitionTipsMask", Bind(this, &TipsExhibitPanels::CloseExhibitionTips));
    OnClick("ExhibitionRewardTipsMask", Bind(this, &TipsExhibitPanels::CloseExhibitionRewardInfo));
    OnClick("ExhibitionUnlockMask", Bind(this, &TipsExhibitPanels::CloseExhibitionUnlockTips));
}

void TipsExhibitPanels::OnUpdate() {
    // The shown reward stays in the queue until it is closed, so this check is what keeps the
    // pop-in from restarting at each update.
    if (m_rewardInfos.empty() || Find("ExhibitionReward")->IsActive()) return;
    const ExhibitionRewardInfo& reward = m_rewardInfos.front();
    Show("ERewardBG", !reward.isExchangeCoin);
    Show("ERewardCoin", reward.isExchangeCoin);
    SetText("ERewardName", reward.rewardName);
    Find<UISprite>("ERewardImage")->SetSpriteName(reward.rewardImageName);
    SetText("ERewardDes", reward.rewardDes);
    PopIn("ExhibitionReward", "ExhibitionRewardContent");
}

void TipsExhibitPanels::PopIn(std::string_view panel, std::string_view content) {
    Show(panel);
    // Starting from zero makes a reopened panel grow again; OutBack overshoots full size slightly
    // before it settles.
    Find(content)->SetLocalScale(0);
    Tweens::Scale(Find(content), 1, 0.3f).Eased(Ease::OutBack);
}

bool TipsExhibitPanels::IsPoppingIn(std::string_view content) const {
    return Tweens::IsTweening(*Find(content));
}

}  // namespace tide
