/*
 * Follows the daily sign-in from the home's button to the coins paid, with a simulated player. A
 * day can be claimed free and then once more by video, or doubled by video in one go; the tests
 * check the window, the sign state and the coins after each way. Restarting a day later moves the
 * calendar on. The other tests cover a skipped video, a clock lost while the window is open, and a
 * start with the services failing.
 */
#include <optional>

#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/sign_in/data_sign_reward.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/videos.h"

namespace tide {
namespace {

using enum DataSignReward::ESignState;

Ref<DataSignReward> Sign() {
    return GetData<DataSignReward>();
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

struct SignInJourney : testing::Test {
    SignInJourney() { AwaitHome(player); }

    // Day1 is awaited whichever day is current, as its cell is there on later days too. The pause
    // lets the window settle before the first tap.
    void Open() {
        player.TapWhenReady("UIHome/SignButton");
        player.WaitFor("UISignReward/Day1");
        player.Wait(0.6);
    }
    /// Takes the pop-up of a claim away and lets the window settle.
    void Collect() {
        player.TapWhenReady("UISignReward/GotOk");
        player.Wait(1.6);
    }

    Player player{PlayerOptions{.prepareSave = SaveAtLevel(1004)}};
};

// The sum runs 150 for the free claim, 150 for the video, then 2 x 300 on the second day: 900 in
// all.
TEST_F(SignInJourney, TodayFreeThenByVideoAndTomorrowDoubled) {
    const std::int64_t coins = Coins();
    Open();
    EXPECT_EQ(player.TextOf("UISignReward/TodayCell1/Info"), "金币+150");
    EXPECT_TRUE(player.IsShown("UISignReward/Day1Today"));
    EXPECT_TRUE(player.IsShown("UISignReward/TDCTomorrow"));
    player.Tap("UISignReward/TDCDirectReceive");
    player.WaitFor("UISignReward/GotCell1");
    EXPECT_FALSE(player.IsShown("UISignReward/GotCell1/Double"));
    // The state has already changed while the pop-up is still open; collecting is not what makes
    // the claim.
    EXPECT_EQ(Sign()->GetSignState(), Signed_CanRewardAgain);
    Collect();
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_TRUE(player.IsShown("UISignReward/TomorrowRewardContent"));
    // Tomorrow's cell shows the single amount of day 2, not the doubled one.
    EXPECT_EQ(player.TextOf("UISignReward/NextCell1/Info"), "金币+300");
    EXPECT_TRUE(player.IsShown("UISignReward/Day1Check"));

    player.Tap("UISignReward/TMCTodayRewardAgain");
    WatchVideo(player);
    Collect();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Sign()->GetSignState(), Signed_Enough);
    EXPECT_TRUE(player.IsShown("UISignReward/TMCAlreadyReceive"));
    EXPECT_FALSE(player.IsShown("UISignReward/TMCTodayRewardAgain"));
    player.Tap("UISignReward/BtnClose2");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UISignReward"));

    // The restart also moves the clock on by a day, which makes day 2 claimable.
    player.Restart(TimeSpan::FromDays(1));
    AwaitHome(player);
    Open();
    EXPECT_TRUE(player.IsShown("UISignReward/Day2Today"));
    EXPECT_EQ(player.TextOf("UISignReward/TodayCell1/Info"), "金币+300");
    player.Tap("UISignReward/TDCDoubleReceive");
    WatchVideo(player);
    player.WaitFor("UISignReward/GotCell1");
    EXPECT_TRUE(player.IsShown("UISignReward/GotCell1/Double"));
    Collect();
    EXPECT_EQ(Coins(), coins + 900);
    // A doubled claim uses up both claims of its day but counts as one day signed, so two days
    // give 2.
    EXPECT_EQ(Sign()->GetSignTimes(), 2);
    EXPECT_EQ(Sign()->GetSignState(), Signed_Enough);
    EXPECT_TRUE(player.IsShown("UISignReward/TMCAlreadyReceive"));
    EXPECT_EQ(player.TextOf("UISignReward/NextCell1/Info"), "钻石+15");
}

TEST_F(SignInJourney, ASkippedVideoPaysNothingAndShowsTheAdTip) {
    const std::int64_t coins = Coins();
    Open();
    player.Tap("UISignReward/TDCDoubleReceive");
    SkipVideo(player);
    player.TapWhenReady("BtnFailedAdTipClosed");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Sign()->GetSignTimes(), 0);
    // The free claim is still on offer, so skipping the video costs the player nothing.
    EXPECT_TRUE(player.IsShown("UISignReward/TDCDirectReceive"));
}

TEST_F(SignInJourney, ALostClockLeavesTheOpenWindowAsItWas) {
    Open();
    player.Tap("UISignReward/TDCDirectReceive");
    Collect();
    player.Tap("UISignReward/TMCTodayRewardAgain");
    WatchVideo(player);
    player.WaitFor("UISignReward/GotOk");
    // The time is lost while the pop-up is open, so the window has none when the pop-up is closed.
    // It must keep showing tomorrow's content as before.
    GetData<DataRuntime>()->serverTime = nullptr;
    Collect();
    // Any number above zero will do, as how often the window asks for the time does not matter
    // here.
    EXPECT_GT(TakeErrors("服务器时间错误"), 0);
    EXPECT_TRUE(player.IsShown("UISignReward/TomorrowRewardContent"));
    EXPECT_EQ(player.TextOf("UISignReward/NextCell1/Info"), "金币+300");
}

TEST(SignInWithoutServices, TheHomeWorksAndTheSignInSaysThereIsNoConnection) {
    // This test makes its own player rather than using the fixture, because the faults must be set
    // before the game starts.
    Player player({.prepareSave = SaveAtLevel(1004), .beforeStart = [] {
                       for (const StandIn::Service service :
                            {StandIn::Service::Time, StandIn::Service::GameService, StandIn::Service::RemoteTexts,
                             StandIn::Service::Lottery, StandIn::Service::Environment})
                           StandIn::SetFault(service, StandIn::Fault::Fail);
                   }});
    AwaitHome(player);
    player.TapWhenReady("UIHome/SignButton");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("网络不太顺畅，请稍后再试"));
    EXPECT_FALSE(player.IsShown("UISignReward"));
    EXPECT_EQ(Sign()->GetSignTimes(), 0);
    EXPECT_GT(TakeErrors("服务器时间错误"), 0);

    // The rest of the home goes on.
    player.Wait(2);
    player.TapWhenReady("UIHome/BtnSetting");
    player.WaitFor("UISetting/BtnMusic");
}

}  // namespace
}  // namespace tide
