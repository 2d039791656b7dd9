#pragma once

#include <string_view>
#include <vector>

#include "data/config/reward.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// The one way by which a `Reward` reaches the records, whichever feature grants it. It shows no effect of its own. The
/// reasons go to analytics.
class RewardManager final : public ModuleSingleton<RewardManager> {
public:
    void ClaimReward(const Reward& reward, std::string_view reason, std::string_view subReason = {});
    void ClaimRewards(const std::vector<Reward>& rewards, std::string_view reason);
};

}  // namespace tide
