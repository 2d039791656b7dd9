#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/reward.h"
#include "engine/core/callback.h"

namespace tide {

/// Gift codes. The publisher's service is asked about a code and then told to use it up; the rewards in its answer are
/// granted at once. Every failure is a tip, and the caller hears nothing of it. A code is never logged.
namespace ExChangeManager {

using OnRedeemed = Callback<const std::vector<Reward>&>;

void Redeem(const std::string& code, OnRedeemed callBack);
/// The same against the game's own table of codes, each good once on this device.
void RedeemLocal(const std::string& code, OnRedeemed callBack);
void SDKErrorTips(int errorCode);

}  // namespace ExChangeManager

}  // namespace tide
