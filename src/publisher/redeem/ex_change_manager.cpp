/*
 * Redeems gift codes by two routes that both end in RewardManager. The online route inquires about
 * a code, confirms it, grants each readable entry of the reply and hands the list to the callback
 * held in g_callBack. The local route looks the code up in the config table and records its use in
 * Preferences. SDK failures are logged and turned into a tip.
 */
#include "publisher/redeem/ex_change_manager.h"

#include <nlohmann/json.hpp>

#include "data/config/text_tables.h"
#include "data/rewards/reward_manager.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/preferences.h"
#include "platform/slot.h"
#include "publisher/sdk/publisher_sdk.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kReason = "兑换码";
constexpr int kNoNetworkCode = 1;
constexpr int kTooOftenCode = 10007;
constexpr int kUsedCode = 10902;

/// That of the latest redemption, which hears of all that succeed.
Slot<ExChangeManager::OnRedeemed> g_callBack;

// Only strings are accepted: a member holding "5" can be read, while the JSON number 5 gives
// nothing.
std::optional<int> NumberInText(const Json& tool, const char* key) {
    return tool.contains(key) && tool[key].is_string() ? ParseNumber<int>(tool[key].get<std::string>()) : std::nullopt;
}

// The item type is in "name" and the item id in "key". Without both there is no reward, but a
// missing or non-numeric "count" only makes the count 0.
std::optional<Reward> ReadTool(const Json& tool) {
    const std::optional<int> type = NumberInText(tool, "name");
    const std::optional<int> id = NumberInText(tool, "key");
    if (!type || !id) return std::nullopt;
    const int count = tool.contains("count") && tool["count"].is_number() ? ToInt(tool["count"].get<double>()) : 0;
    return Reward{static_cast<ItemType>(*type), *id, count};
}

void OnRedemptionConfirmSuc(const std::string& reply) {
    Log::Info("OnRedemptionConfirmSuc-- result : ");
    // With exceptions turned off, bad JSON gives a discarded value. contains() is false on it, so
    // nothing is granted and the callback is not run.
    const Json result = Json::parse(reply, nullptr, false);
    if (!result.contains("tools") || !result["tools"].is_array()) return;
    std::vector<Reward> granted;
    for (const Json& tool : result["tools"]) {
        if (const std::optional<Reward> reward = ReadTool(tool)) {
            RewardManager::Instance()->ClaimReward(*reward, kReason);
            granted.push_back(*reward);
        } else {
            // The code is used up by now, so the others are still granted.
            Log::Warning("A gift code's reward cannot be read, and is left out");
        }
    }
    (*g_callBack)(granted);
}

// The closure keeps a view of the step's name, not a copy, so the name must outlive the request;
// the callers here pass string literals.
PublisherSdk::OnFailure TellFailure(std::string_view step) {
    return [step](const SdkError& error) {
        Log::Info("{}-- code : {}--message : {}", step, error.code, error.message);
        ExChangeManager::SDKErrorTips(error.code);
    };
}

}  // namespace

void ExChangeManager::Redeem(const std::string& code, OnRedeemed callBack) {
    *g_callBack = std::move(callBack);
    if (code.empty()) return UITools::ShowTips("UITips_NoCode");
    // Holds its own copy of the code, because the answer may come after Redeem has returned.
    const auto onInquired = [code](const std::string&) {
        Log::Info("OnRedemptionInquireSuc-- 兑换码详情json : ");
        PublisherSdk::Current()->ConfirmGiftCode(code, &OnRedemptionConfirmSuc,
                                                 TellFailure("OnRedemptionConfirmError"));
    };
    Log::Info("Redeem 被调用code:");
    PublisherSdk::Current()->InquireGiftCode(code, onInquired, TellFailure("OnRedemptionInquireError"));
}

void ExChangeManager::RedeemLocal(const std::string& code, OnRedeemed callBack) {
    if (code.empty()) return UITools::ShowTips("UITips_NoCode");
    const std::string usedKey = "exchangeRedeem" + code;
    if (Preferences::GetInt(usedKey) != 0) return UITools::ShowTips("UITips_RepeatCode");
    for (const CfgBrelqcodeTable& row : CfgBrelqcode::Rows()) {
        if (row.GiftCode != code || row.Channel != SDKUtil::GetChannelName()) continue;
        std::vector<Reward> granted{row.Reward1, row.Reward2, row.Reward3};
        // A row has three reward columns. With item ids 12, 0 and 0, only the first is granted and
        // reported.
        std::erase_if(granted, [](const Reward& reward) { return reward.ItemId <= 0; });
        RewardManager::Instance()->ClaimRewards(granted, kReason);
        // Marked after the grant, so an exception from ClaimRewards leaves the code unused.
        Preferences::SetInt(usedKey, 1);
        return callBack(granted);
    }
    UITools::ShowTips("UITips_ErrorCode");
}

void ExChangeManager::SDKErrorTips(int errorCode) {
    switch (errorCode) {
        case kNoNetworkCode: return UITools::ShowTips("UISignIn_NoInternet");
        case kUsedCode: return UITools::ShowTips("UITips_RepeatCode");
        case kTooOftenCode: return UITools::ShowTips("UITips_CodeStuck");
        default: return UITools::ShowTips("UITips_ErrorCode");
    }
}

}  // namespace tide
