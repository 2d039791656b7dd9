/*
 * Follows a reward video from loading through showing to the caller's callback, with faults
 * injected at the load or the show. Start brings up the rules and lets the first load run, Ask
 * requests a video and gathers each answer in m_results, and WatchVideo plays it to its end. The
 * reported analytics events serve as the record of what the SDK did, and Loads counts requests for
 * a video and not successes. The rules common to most cases are that each request is answered once
 * and that a used or failed video is followed by another load.
 */
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "platform/clock.h"
#include "platform/slot.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/sdk_manager.h"
#include "standin/stand_in.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/videos.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using testing::ElementsAre;

class RewardVideo : public testing::Test {
protected:
    static void Start(Fault loading = Fault::None) {
        // The fault is set in the callback of StartRules, so that the very first load already
        // meets it.
        StartRules([loading] { StandIn::SetFault(Service::AdLoad, loading); });
        StepFrames(3);
    }
    void Ask(std::string_view description = "激励视频|展厅擦拭") {
        SDKManager::Instance()->PlayAd([this](bool rewarded) { m_results.push_back(rewarded); }, description);
    }
    static int Loads() { return static_cast<int>(ReportedEvents("request").size()); }
    static int Counted() { return GetData<DataPlayer>()->GetRewardAdWatchingTimes(); }

    std::vector<bool> m_results;
};

TEST_F(RewardVideo, AWatchedVideoRewardsIsCountedAndIsReplaced) {
    Start();
    EXPECT_THAT(ReportedValues("send", "ad_code"), ElementsAre("2000", "2000"));
    // The description is split at its bars: the second part is reported as the position and the
    // fifth as the scene's description.
    Ask("激励视频|位置|类型|场景|描述|余|多");
    // The answer waits for the end of the video; asking alone tells the caller nothing.
    EXPECT_THAT(m_results, ElementsAre());
    WatchVideo();

    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_THAT(ReportedValues("buttonclick", "ad_position"), ElementsAre("位置"));
    EXPECT_THAT(ReportedValues("show", "rit_scene_describe"), ElementsAre("描述"));
    EXPECT_THAT(ReportedValues("show_end", "result"), ElementsAre("成功"));
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(GetData<DataRuntime>()->LastWatchingAdTime.Date(), RulesStartTime().Date());
    EXPECT_EQ(GetData<DataRuntime>()->AdTimesInGameWorld, 0);
    // One request from the start and one for the replacement, which is already available.
    EXPECT_EQ(Loads(), 2);
    EXPECT_TRUE(MarlowSdkUtils::IsRewardVideoAvailable());
}

TEST_F(RewardVideo, TheDevelopersSwitchRewardsAtOnceAndReportsNothing) {
    // No video can load here, so the reward can only come from the switch. It skips the click
    // event and the count of videos watched as well.
    Start(Fault::Fail);
    GetData<DataRuntime>()->isSkipAd = true;
    Ask();
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_THAT(ReportedEvents("buttonclick"), ElementsAre());
    EXPECT_EQ(Counted(), 0);
}

TEST_F(RewardVideo, AShowThatGoesWrongCompletesOnceUnrewardedAndLoadsAnother) {
    const struct {
        Service service;
        Fault fault;
        // The results that the show reports on ending. A nonsensical show reports a failure and
        // then a success, yet the caller must hear a single false.
        std::vector<std::string> ends;
        int errorsForTheNote;
    } cases[] = {
        {Service::AdShow, Fault::Fail, {"失败"}, 1},
        {Service::AdShow, Fault::Nonsense, {"失败", "成功"}, 0},
        {Service::AdLoad, Fault::Nonsense, {}, 0},
    };
    for (const auto& [service, fault, ends, errorsForTheNote] : cases) {
        ClearSlots();
        m_results.clear();
        StartRules([&, service = service, fault = fault] { StandIn::SetFault(service, fault); });
        StepFrames(3);
        const Heard<PlayerEvent::FailedGetAdTip> errors;
        Ask();
        StepFrames();
        StandIn::SetFault(service, Fault::None);
        StepFrames(2);
        EXPECT_THAT(m_results, ElementsAre(false));
        EXPECT_EQ(ReportedValues("show_end", "result"), ends);
        EXPECT_EQ(errors.Count(), errorsForTheNote);
        // A show that went wrong still counts as watched, whereas a request refused for want of a
        // video does not.
        EXPECT_EQ(Counted(), 1);
        EXPECT_EQ(Loads(), 2);
    }
}

TEST_F(RewardVideo, ADoubleTapIsRefusedAndLeavesTheVideoPlaying) {
    Start();
    Ask();
    // The second tap comes in the same frame and the third a second later, once the video is
    // running. Both get false at once and cause no load, and the first caller still gets true at
    // the end.
    Ask();
    StepSeconds(1);
    Ask();
    EXPECT_THAT(m_results, ElementsAre(false, false));
    EXPECT_EQ(Loads(), 1);
    WatchVideo();
    EXPECT_THAT(m_results, ElementsAre(false, false, true));
    EXPECT_EQ(Counted(), 1);
}

TEST_F(RewardVideo, ACallbackThatThrowsDoesNotStopTheNextVideo) {
    Start();
    SDKManager::Instance()->PlayAd([](bool) { throw std::runtime_error("a careless caller"); }, "");
    WatchVideo();
    // The exception ends up in the error log, and the video counts as watched all the same.
    EXPECT_EQ(TakeErrors("a careless caller"), 1);
    Ask();
    WatchVideo();
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_EQ(Counted(), 2);
}

TEST_F(RewardVideo, RefusalsForceAReloadAtMostEveryThreeSeconds) {
    Start(Fault::Hang);
    // The waits add up. The first refusal forces the second load at once; 2.8 seconds later it is
    // too soon for another, and after 0.4 more, at 3.2 seconds, the third is allowed.
    for (const auto& [wait, loads] : {std::pair{0.0, 2}, {2.8, 2}, {0.4, 3}}) {
        StepSeconds(wait);
        Ask();
        EXPECT_EQ(Loads(), loads) << wait;
    }
    EXPECT_THAT(m_results, ElementsAre(false, false, false));
    EXPECT_EQ(Counted(), 0);
}

TEST_F(RewardVideo, AFailedLoadIsTriedAgainEveryThirtySeconds) {
    Start(Fault::Fail);
    EXPECT_THAT(ReportedValues("send", "result"), ElementsAre("失败_暂时没有可播放的视频"));
    // At 29 seconds there is still one request and at 31 the second, which fails too. With the
    // fault lifted, the third comes 30 seconds later and succeeds.
    StepSeconds(29);
    EXPECT_EQ(Loads(), 1);
    StepSeconds(2);
    EXPECT_EQ(Loads(), 2);
    StandIn::SetFault(Service::AdLoad, Fault::None);
    StepSeconds(30);
    EXPECT_TRUE(MarlowSdkUtils::IsRewardVideoAvailable());
}

TEST_F(RewardVideo, ALateRetryLeavesALoadingOrStartingVideoAlone) {
    for (const Service slow : {Service::AdLoad, Service::AdShow}) {
        ClearSlots();
        m_results.clear();
        // The failed first load leaves a retry due in thirty seconds. The first Ask is refused and
        // forces a second load, after which either that load or the show of its video hangs.
        Start(Fault::Fail);
        StandIn::SetFault(Service::AdLoad, Fault::None);
        StandIn::SetFault(slow, Fault::Hang);
        Ask();
        StepFrames(2);
        if (slow == Service::AdShow) Ask();
        // The retry falls due during these 31 seconds. The count must stay at 2, as a third load
        // would disturb the one under way or the video about to start.
        StepSeconds(31);
        EXPECT_EQ(Loads(), 2);

        StandIn::SetFault(slow, Fault::None);
        StepFrames(2);
        if (slow == Service::AdLoad) Ask();
        WatchVideo();
        EXPECT_THAT(m_results, ElementsAre(false, true));
    }
}

TEST_F(RewardVideo, AForcedReloadTakesTheCardDownAndLetsTheGameGoOn) {
    Start();
    Ask();
    StepSeconds(1);
    MarlowSdkUtils::ReloadRewardVideo();
    StepFrames();
    EXPECT_FALSE(IsVideoPlaying());
    // Game time runs again as soon as the video is gone.
    EXPECT_GT(Clock::Delta(), 0);
    StepSeconds(3);
    EXPECT_THAT(m_results, ElementsAre(false));
}

}  // namespace
}  // namespace tide
