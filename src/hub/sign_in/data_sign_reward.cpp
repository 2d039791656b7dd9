/*
 * Decides by the server's clock whether a sign-in is due and pays it. GetSignState compares that
 * clock with the time of the last first claim, and SignIn builds on its answer: it picks the
 * calendar day, updates the counts, pays the rewards, and then sends the event and marks the
 * record for saving.
 */
#include "hub/sign_in/data_sign_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/event_tables.h"
#include "data/rewards/reward_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"

namespace tide {

TIDE_RECORD(DataSignReward, 8);

void DataSignReward::Members(SavedMembers& saved) {
    saved("signTimes", signTimes);
    saved("signTimesInToday", signTimesInToday);
    saved("lastSignTime", lastSignTime);
}

DataSignReward::ESignState DataSignReward::GetSignState() const {
    const DateTime now = GetData<DataRuntime>()->GetServerTimeNow();
    if (now == DateTime::Min()) {
        GameLog::Error(fmt::format("服务器时间错误::{}", now.ToText()));
        return ESignState::None_Error;
    }
    // A clock set back before the last claim blocks sign-ins until it has caught up.
    if (now < lastSignTime) {
        GameLog::Error(
            fmt::format("当前服务器时间小于最新签到时间，时间错误::{},{}", now.ToText(), lastSignTime.ToText()));
        return ESignState::None_Error;
    }
    // A new date drops an unused second claim of the day before, even on the calendar's last day.
    if (now.Date() > lastSignTime.Date())
        return signTimes >= GetMaxSignTimes() ? ESignState::Signed_Enough : ESignState::NotYet;
    if (signTimesInToday >= MaxSignRewardTime) return ESignState::Signed_Enough;
    if (signTimesInToday > 0) return ESignState::Signed_CanRewardAgain;
    GameLog::Error("当前服务器天数和最后签到天数相等，但当前签到次数小于等于0，错误Error");
    return ESignState::None_Error;
}

// The highest id, or 0 for an empty table, with which a new date counts as Signed_Enough.
int DataSignReward::GetMaxSignTimes() const {
    int lastDay = 0;
    for (const CfgSigninTable& day : CfgSignin::Rows()) lastDay = std::max(lastDay, day.Id);
    return lastDay;
}

const CfgSigninTable* DataSignReward::GetSignTable(int times) const {
    return CfgSignin::TryFind(times);
}

// `rewardTimes` must be at least 1: a new day opened without a claim would read as None_Error for
// the rest of that date.
std::vector<Reward> DataSignReward::SignIn(int rewardTimes) {
    if (signTimes >= GetMaxSignTimes() && signTimesInToday >= MaxSignRewardTime) {
        GameLog::Log("已达到最大签到次数");
        return {};
    }
    const ESignState state = GetSignState();
    if (state == ESignState::None_Error || state == ESignState::Signed_Enough) return {};

    const bool isNewDay = state == ESignState::NotYet;
    // With 3 days claimed, a new date takes day 4 and makes signTimes 4; a second claim on that
    // date then takes day 4 again.
    const int dayId = isNewDay ? signTimes + 1 : signTimes;
    const CfgSigninTable* day = GetSignTable(dayId);
    if (!day) {
        GameLog::Error(fmt::format("找不到当前签到的奖励,表错误::{}", dayId));
        return {};
    }
    // Changed after the table lookup, so a missing row leaves the record untouched.
    if (isNewDay) {
        lastSignTime = GetData<DataRuntime>()->GetServerTimeNow();
        signTimes = dayId;
        signTimesInToday = 0;
    }
    // Caps the claim at what the day has left: after one claim, a request for 2 pays 1.
    rewardTimes = std::min(rewardTimes, MaxSignRewardTime - signTimesInToday);
    signTimesInToday += rewardTimes;

    std::vector<Reward> claimed;
    for (const Reward& reward : {day->Reward1, day->Reward2}) {
        // An id of 0 or less marks an unused reward slot.
        if (reward.ItemId <= 0) continue;
        for (int i = 0; i < rewardTimes; ++i) RewardManager::Instance()->ClaimReward(reward, "签到领取");
        claimed.push_back(reward);
    }
    // Listeners already find the new counts in the record.
    SendMessage(SignEvent{.times = rewardTimes, .timesDaily = signTimesInToday});
    SetDirty();
    return claimed;
}

void DataSignReward::Clear() {
    signTimes = 0;
    signTimesInToday = 0;
    lastSignTime = DateTime::Min();
    SetDirty();
}

}  // namespace tide
