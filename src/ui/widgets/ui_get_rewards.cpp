/*
 * Shows a reward's icon and count, and gives each of the two buttons its own action on top of
 * hiding the panel.
 */
#include "ui/widgets/ui_get_rewards.h"

#include "data/config/object_tables.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_COMPONENT(UIGetRewards);

void UIGetRewards::Init(const Reward& reward, Callback<> adGetButton, Callback<> getButton) {
    m_rewardsNum->SetText(Format("+{0}", reward.Num));
    // The id is looked up among the items, not the objects.
    ShowLateSprite(*m_rewardsImage, kObjectIcons, CfgItem::Get(reward.ItemId).Icon);
    Rebind(*m_getRewardsAdButton, std::move(adGetButton));
    Rebind(*m_getRewardsButton, std::move(getButton));
}

void UIGetRewards::Describe(Fields& fields) {
    fields("getRewardsAdButton", m_getRewardsAdButton);
    fields("getRewardsButton", m_getRewardsButton);
    fields("rewardsImage", m_rewardsImage);
    fields("rewardsNum", m_rewardsNum);
}

void UIGetRewards::Rebind(Button& button, Callback<> then) {
    // Init may run again on the same panel. Without this the actions of the earlier reward would
    // still fire, but it also drops handlers that others have added.
    button.clicked.Clear();
    button.clicked.Add(Bind(this, [this] { GetNode().SetActive(false); }));
    button.clicked.Add(std::move(then));
}

}  // namespace tide
