/*
 * Shows one prize of the weekend event and closes on a tap. The two free functions turn a `Reward`
 * into a picture and a name by looking its id up in the table for its kind; the event's window
 * shares the picture lookup for its lines. `OnRefresh` copies the prize it was opened with, and
 * `OnBtnContinue` uses that copy to decide whether coins fly before the window closes.
 */
#include "hub/weekend/ui_universal_reward.h"

#include "data/config/event_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "hub/home/currency_controller.h"
#include "hub/home/ui_home.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIUniversalReward);

namespace {

/// Prizes of kind 6 are skins here, whereas elsewhere that kind is a goods group.
constexpr ItemType kSkin = ItemType::Group;

}  // namespace

std::string UniversalRewardIcon(const Reward& reward) {
    switch (reward.ItemType) {
        case ItemType::Res: {
            // An id that the table lacks gives an empty name and no error; the other kinds do the
            // same.
            const CfgItemTable* item = CfgItem::TryFind(reward.ItemId);
            return item ? item->Icon : std::string();
        }
        case ItemType::Object: {
            const CfgObjectTable* object = CfgObject::TryFind(reward.ItemId);
            return object ? object->GoodsRes : std::string();
        }
        // The id is read as a decoration here, so these functions suit only prizes of this event.
        case kSkin: {
            const CfgDecorationTable* skin = CfgDecoration::TryFind(reward.ItemId);
            return skin ? skin->DecIcon : std::string();
        }
        default: return {};
    }
}

// Must handle the same kinds as `UniversalRewardIcon`, or a prize would show a picture without a
// name.
std::string UniversalRewardName(const Reward& reward) {
    switch (reward.ItemType) {
        case ItemType::Res: {
            const CfgItemTable* item = CfgItem::TryFind(reward.ItemId);
            return item ? item->ItemName : std::string();
        }
        case ItemType::Object: {
            const CfgObjectTable* object = CfgObject::TryFind(reward.ItemId);
            return object ? object->Name : std::string();
        }
        case kSkin: {
            const CfgDecorationTable* skin = CfgDecoration::TryFind(reward.ItemId);
            return skin ? skin->DecName : std::string();
        }
        default: return {};
    }
}

void UIUniversalReward::OnCreate() {
    imgRewardImage = Find<Image>("RewardImage");
    OnClick("mask", &UIUniversalReward::OnBtnContinue);
}

void UIUniversalReward::OnRefresh() {
    reward = UserData<Reward>();
    // Makes the tap count again, since the flag stays set after the first one.
    m_leaving = false;
    Find<Text>("RewardNum")->SetText(Format("×{0}", reward.Num));
    Find<Text>("RewardDesc")->SetText(UniversalRewardName(reward));
    ShowLateSpriteFitted(*imgRewardImage, kObjectIcons, UniversalRewardIcon(reward), 250, 250, 20);
}

void UIUniversalReward::OnBtnContinue() {
    // Only the first tap passes. Without this, tapping during the coin flight would start another
    // or close the window under it.
    if (std::exchange(m_leaving, true)) return;
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    // The flight needs the home window's currency bar as its target. If either is missing, the
    // window closes at once, as it does for prizes other than coins.
    const Ref<CurrencyController> bar = home ? home->HomeCurrency() : nullptr;
    const bool coins = reward.ItemType == ItemType::Res && reward.ItemId == ItemId::COIN;
    if (!coins || !bar) return Close();
    // The coins were granted with the claim; this only shows them going home.
    UITools::ShowCoinAnim(imgRewardImage->GetNode().Position(), bar->GetCoinPos(), reward.Num,
                          Bind(this, &UIUniversalReward::Close));
}

}  // namespace tide
