/*
 * Drives two tips: the guide stores its close callback before it opens, and the reward tip records
 * the grant before it refreshes the home window and closes.
 */
#include "publisher/compliance/ui_idfa_tips.h"

#include "data/config/constant_table.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "hub/home/ui_home.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIIDFAGuideTip);
TIDE_COMPONENT(UIIDFARewardTip);

void UIIDFAGuideTip::Open(Callback<> onClose) {
    CloseAction = std::move(onClose);
    OpenAnim();
}

void UIIDFARewardTip::GetIDFAReward() {
    const Reward& reward = Constants().IdfaReward;
    if (reward.ItemId == 1002) RewardManager::Instance()->ClaimReward(reward, "idfa");
    GetData<DataPlayer>()->SetIDFAReward(1);
    // The home window may not be open, and then nothing is refreshed.
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->RefreshIDFAReward();
    Close();
}

}  // namespace tide
