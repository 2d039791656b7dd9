#pragma once

#include "engine/scene/node.h"

namespace tide {

/// The market's messages. Nothing sends them; the home listens to two of them and leaves them be.
namespace FishMarketEvent {

struct RefreshAllPage {};
struct RefreshPage {};
struct FishBuyGrid {};
struct FishReward {
    Ref<Node> tran;
    int RewardNum = 0;
};

}  // namespace FishMarketEvent

}  // namespace tide
