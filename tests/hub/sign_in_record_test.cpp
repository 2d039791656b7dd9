/*
 * Tests the sign-in record without any window, by claiming, moving the clock and restarting the
 * rules. A date gives at most two claims of one calendar day, and a later date offers the next day
 * however many dates were missed. Refused claims must leave the saved JSON unchanged.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/sign_in/data_sign_reward.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using enum DataSignReward::ESignState;

Ref<DataSignReward> Sign() {
    return GetData<DataSignReward>();
}

void SetCalendar() {
    // Amounts of 1, 10 and 100 let a total tell which days were paid and how often.
    SetRows<CfgSignin>("Id,Reward1\n1,Res_1004_1\n2,Res_1004_10\n3,Res_1004_100");
}

TEST(SignInRecordTest, EachDateOffersTheNextDayTwiceUntilTheCalendarEnds) {
    StartRules(SetCalendar);
    {
        // The listener ends with these braces, before the rules are restarted.
        const Heard<DataSignReward::SignEvent> signs;
        EXPECT_EQ(Sign()->SignIn(1), std::vector{Reward::ParseStr("Res_1004_1")});
        EXPECT_EQ(Sign()->GetSignState(), Signed_CanRewardAgain);
        // Asks for two claims with one left, so it pays one more and the daily count stops at 2.
        Sign()->SignIn(2);
        EXPECT_EQ(signs.Last().times, 1);
        EXPECT_EQ(signs.Last().timesDaily, 2);
        EXPECT_TRUE(Sign()->SignIn(1).empty());
    }
    RestartRules(TimeSpan::FromDays(7), SetCalendar);
    // A week later it is still day 2 that is offered, here claimed twice at once.
    EXPECT_EQ(Sign()->SignIn(2).size(), 1U);
    EXPECT_EQ(Sign()->GetSignState(), Signed_Enough);
    // Less than 24 hours, but past midnight: the date decides, not the time elapsed.
    RestartRules(TimeSpan::FromHours(15.5), SetCalendar);
    Sign()->SignIn(1);
    // Day 1 twice, day 2 twice and day 3 once: 2 + 20 + 100.
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, 122);

    RestartRules(TimeSpan::FromDays(1), SetCalendar);
    EXPECT_EQ(Sign()->GetSignState(), Signed_Enough) << "Also when the last day was claimed only once";
    EXPECT_TRUE(Sign()->SignIn(1).empty());
    EXPECT_EQ(Sign()->GetSignTimes(), 3);
}

TEST(SignInRecordTest, AClockSetBackBeforeTheLastClaimWaitsForItAndLosesNoDay) {
    StartRules(SetCalendar);
    Sign()->SignIn(1);
    StepFrames();  // saved
    const std::string claimed = Sign()->ConvertToJson();

    // The clock answers anew within half a minute.
    WallClock::Advance(TimeSpan::FromDays(-2));
    StepSeconds(31);
    EXPECT_EQ(Sign()->GetSignState(), None_Error);
    EXPECT_TRUE(Sign()->SignIn(1).empty());
    // One error for the state asked and one for the claim tried. The text stops inside the
    // minutes, so the exact time is left open.
    EXPECT_EQ(TakeErrors("当前服务器时间小于最新签到时间，时间错误::2026-03-09 09:0"), 2);
    EXPECT_EQ(Sign()->ConvertToJson(), claimed);

    WallClock::Advance(TimeSpan::FromDays(2));
    StepSeconds(31);
    EXPECT_EQ(Sign()->GetSignState(), Signed_CanRewardAgain) << "the day claimed once can be claimed again";
    RestartRules(TimeSpan::FromDays(1), SetCalendar);
    EXPECT_EQ(Sign()->SignIn(1), std::vector{Reward::ParseStr("Res_1004_10")});
    EXPECT_EQ(Sign()->GetSignTimes(), 2);
}

TEST(SignInRecordTest, ARefusedClaimChangesNothing) {
    // The calendar has no row for day 1, so the first claim finds no reward.
    StartRules([] { SetRows<CfgSignin>("Id,Reward1\n2,Res_1004_10"); });
    const std::string before = Sign()->ConvertToJson();
    EXPECT_TRUE(Sign()->SignIn(1).empty());
    EXPECT_EQ(TakeErrors("找不到当前签到的奖励,表错误::1"), 1);
    GetData<DataRuntime>()->serverTime = nullptr;
    EXPECT_TRUE(Sign()->SignIn(1).empty());
    EXPECT_EQ(TakeErrors("服务器时间错误"), 1);
    EXPECT_EQ(Sign()->ConvertToJson(), before);
}

}  // namespace
}  // namespace tide
