/*
 * Fills the reward cells of the sign-in calendar and of the claim pop-up. A row or the pop-up
 * walks its own cells, hides those without a reward and passes each remaining reward to its cell,
 * which turns the item's type and id into a picture and a label. The pop-up also adds up the coins
 * it shows in Open and keeps the sum until Close, which uses it for the coin animation.
 */
#include "hub/sign_in/ui_sign_rewards.h"

#include <fmt/format.h>

#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/util/game_log.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_COMPONENT(UISingleReward);
TIDE_COMPONENT(UISignSingleReward);
TIDE_COMPONENT(UISignRewardsInfo);
TIDE_COMPONENT(UISignRewardTip);

namespace {

// An id of 0 or less marks an empty slot, whose cell is hidden just like one past the end of the
// list.
bool IsShown(const Reward& reward) {
    return reward.ItemId > 0;
}

}  // namespace

void UISingleReward::Describe(Fields& fields) {
    fields("rewardImage", rewardImage);
    fields("iconItem", iconItem);
    fields("rewardInfo", rewardInfo);
}

// Finds the icon and name first and touches the widgets only afterwards, so each early return
// leaves the old picture and text in place. m_reward is replaced in every case.
void UISingleReward::SetContent(const Reward& reward) {
    m_reward = reward;
    std::string icon;
    std::string name;
    bool isGroup = false;
    switch (reward.ItemType) {
        case ItemType::Res: {
            const CfgItemTable& item = CfgItem::Get(reward.ItemId);
            // Coins prefer their second icon and fall back to the first when that is empty.
            icon = reward.ItemId == ItemId::COIN && !item.Icon2.empty() ? item.Icon2 : item.Icon;
            name = item.ItemName;
            break;
        }
        case ItemType::Object:
        case ItemType::Group: {
            isGroup = reward.ItemType == ItemType::Group;
            // For a group, the first object's row supplies both the picture and the name.
            const int objectId = isGroup ? GetData<DataRuntime>()->GetFirstObjectId(reward.ItemId) : reward.ItemId;
            const CfgObjectTable* object = CfgObject::TryFind(objectId);
            if (!object) {
                GameLog::Error(fmt::format("无法找到当前object::{}", reward.ItemId));
                return;
            }
            icon = object->GoodsRes;
            name = object->Name;
            break;
        }
        default: return;
    }
    // A group's picture is the one of its first goods, drawn on the larger image.
    const Ref<Image>& shown = isGroup ? rewardImage : iconItem;
    // The cell may have shown the other kind before, so the unused image has to be switched off.
    // Both images and the label may be unset.
    const Ref<Image>& hidden = isGroup ? iconItem : rewardImage;
    if (hidden) hidden->GetNode().SetActive(false);
    if (shown) {
        shown->GetNode().SetActive(true);
        ShowLateSprite(*shown, kObjectIcons, icon);
    }
    // A name "Coin" with a Num of 50 reads "Coin+50".
    if (rewardInfo) rewardInfo->SetText(Format("{0}+{1}", name, reward.Num));
}

void UISignSingleReward::Describe(Fields& fields) {
    UISingleReward::Describe(fields);
    fields("doubleTip", doubleTip);
}

// SetContent is not virtual: a call through a UISingleReward reference, as in UISignRewardsInfo,
// fills the cell without touching the mark.
void UISignSingleReward::SetContent(const Reward& reward, bool isDouble) {
    if (doubleTip) {
        doubleTip->SetActive(isDouble);
        if (isDouble) {
            // The large scale is set again on each call, because the tween of an earlier one has
            // left the mark small.
            doubleTip->SetLocalScale(2.5f);
            Tweens::Scale(doubleTip, 1, 1.1f);
        }
    }
    UISingleReward::SetContent(reward);
}

void UISignRewardsInfo::Describe(Fields& fields) {
    fields("uiRewards", uiRewards);
}

// The number of cells sets the limit: with three cells, two rewards hide the third cell, and a
// fourth reward is not shown.
void UISignRewardsInfo::SetContent(const std::vector<Reward>& rewards) {
    for (std::size_t i = 0; i < uiRewards.size(); ++i) {
        const bool shown = i < rewards.size() && IsShown(rewards[i]);
        uiRewards[i]->GetNode().SetActive(shown);
        if (shown) uiRewards[i]->SetContent(rewards[i]);
    }
}

void UISignRewardTip::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("uiRewards", uiRewards);
}

void UISignRewardTip::DescribeActions(Actions& actions) {
    actions("Close", &UISignRewardTip::Close);
}

// isDouble only switches the marks on. Amounts are shown and summed exactly as passed in, so the
// caller supplies the final numbers.
void UISignRewardTip::Open(const std::vector<Reward>& rewards, bool isDouble, Callback<> closeAction) {
    coinChange = 0;
    GetNode().SetActive(true);
    for (std::size_t i = 0; i < uiRewards.size(); ++i) {
        const bool shown = i < rewards.size() && IsShown(rewards[i]);
        uiRewards[i]->GetNode().SetActive(shown);
        if (!shown) continue;
        uiRewards[i]->SetContent(rewards[i], isDouble);
        // Coins of 100 and 50 beside another item give 150. Only rewards that have a cell are
        // counted.
        if (rewards[i].ItemType == ItemType::Res && rewards[i].ItemId == ItemId::COIN) coinChange += rewards[i].Num;
    }
    CloseAction = std::move(closeAction);
    OpenAnim();
}

void UISignRewardTip::Close() {
    // The animation starts from the pop-up's own position. Without coins there is none.
    if (coinChange > 0) UITools::ShowHomeCoinChangeAnim(GetNode().Position(), coinChange);
    coinChange = 0;
    GetNode().SetActive(false);
    CloseBase();
}

}  // namespace tide
