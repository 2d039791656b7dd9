/*
 * Covers the layer between the game and the publisher's SDK: channel names and ad units, start-up,
 * login, the real-name state, delayed actions, the rating prompt and the chat group link. Most
 * tests start the rules with a fault or setting already in place, because start-up reads it, then
 * step frames and look at the manager's state or the reported events. Analytics events pile up
 * across a restart within a test, so later expectations include the earlier ones.
 */
#include <gmock/gmock.h>

#include "data/levels/data_level.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_engine.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/compliance/app_rating_manger.h"
#include "publisher/compliance/qq_group.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"
#include "publisher/sdk/unit_thread_util.h"
#include "standin/stand_in.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using testing::ElementsAre;
using testing::Pair;

TEST(Channel, TheFileChoosesTheNameAndTheAdUnit) {
    // One unit for all channels, and then units of their own for four of them, which take
    // precedence.
    Settings::Set("ads.reward_unit", "usual");
    for (const int channel : {5, 9, 10, 11})
        Settings::Set(fmt::format("ads.reward_unit.{}", channel), fmt::format("own {}", channel));
    // Each row holds the file's text, the expected name and the expected ad unit. Blanks and line
    // breaks around the number are ignored. Channels 4 and 10 share the name vorel but not the
    // unit, as only 10 has its own. Unknown numbers and words give "none" and the usual unit.
    const std::array<std::string, 3> cases[] = {
        {"0", "wesk", "usual"},      {"4", "vorel", "usual"}, {" 5 \r\n", "kqmm", "own 5"},
        {"9", "App Store", "own 9"}, {"11", "sw", "own 11"},  {"\n10\n", "vorel", "own 10"},
        {"13", "none", "usual"},     {"-1", "none", "usual"}, {"abc", "none", "usual"},
        {"", "none", "usual"},
    };
    for (const auto& [file, name, unit] : cases) {
        EXPECT_EQ(SDKUtilExt::GetChannelName(SDKUtil::ParseChannel(file)), name) << file;
        EXPECT_EQ(SDKUtil::GetRewardAdIDByChannelType(SDKUtil::ParseChannel(file)), unit) << file;
    }
}

TEST(Channel, TheShippedFilesAgreeWithTheProgram) {
    // Checked before the rules start; only the running manager reports the channel wesk.
    EXPECT_EQ(SDKUtil::GetChannelName(), "none");
    StartRules();
    EXPECT_EQ(SDKManager::Instance()->ChannelType(), "wesk");
    EXPECT_EQ(SDKUtil::VersionInfo(), System::Version());
}

TEST(Sdk, EveryStartTurnsBannersAndInterstitialsOff) {
    StartRules([] {
        // Both switches are on before the SDK starts, so finding them off afterwards shows that
        // the start itself resets them.
        GlobalConfig::EnableBanner = true;
        GlobalConfig::EnableInterstitial = true;
    });
    StepFrames(3);
    EXPECT_TRUE(MarlowSdkUtils::IsRewardVideoAvailable());
    EXPECT_FALSE(MarlowSdkUtils::GetModule(MarlowSdkUtils::SDKModule::BannerAd));
    EXPECT_FALSE(MarlowSdkUtils::GetModule(MarlowSdkUtils::SDKModule::FullScreenAd));

    std::vector<bool> shown;
    // With both modules off, a banner request does not call back at all, while an interstitial
    // answers false within the call, before any frame is stepped.
    SDKManager::Instance()->PlayBannerAd([](bool) { ADD_FAILURE(); });
    SDKManager::Instance()->PlayInterstitialAd([&](bool result) { shown.push_back(result); });
    EXPECT_THAT(shown, ElementsAre(false));
}

TEST(Sdk, AFailedStartIsNotTriedAgainAndOneThatAnswersNonsenseDoesNoHarm) {
    StartRules([] { StandIn::SetFault(Service::SdkStart, Fault::Fail); });
    StepFrames(3);
    StandIn::SetFault(Service::SdkStart, Fault::None);
    // Forty seconds with a healthy service give a retry ample time to show itself, yet "init"
    // stays reported once.
    StepSeconds(40);
    EXPECT_FALSE(SDKManager::Instance()->IsSdkInitFinished());
    EXPECT_THAT(ReportedValues("init", "initid"), ElementsAre("3"));

    RestartRules({}, [] {
        for (const Service service : {Service::SdkStart, Service::RealName, Service::Environment})
            StandIn::SetFault(service, Fault::Nonsense);
    });
    StepFrames(3);
    // The first "3" is left from the failed start; the restart adds "3" and "5". The nonsense
    // answers leave the real-name state at -1 and the tips off.
    EXPECT_THAT(ReportedValues("init", "initid"), ElementsAre("3", "3", "5"));
    EXPECT_EQ(MarlowSdkUtils::Instance()->RealnameState, -1);
    EXPECT_FALSE(GlobalConfig::EnableIdfaTips());
}

TEST(Sdk, TheUserIsKnownFromTheFirstSuccessfulLogin) {
    StartRules([] { StandIn::SetFault(Service::Login, Fault::Fail); });
    const Ref<SDKManager> sdk = SDKManager::Instance();
    std::vector<std::pair<bool, int>> results;
    const auto logIn = [&] {
        sdk->SDKAccoutLoginIn([&](bool success, int code) { results.emplace_back(success, code); });
        StepFrames(2);
    };
    // The failed login still calls back. Both attempts carry code 1, so the flag and not the code
    // tells success from failure.
    logIn();
    EXPECT_EQ(TakeErrors("Login failed"), 1);
    EXPECT_FALSE(sdk->IsLoginIn());
    EXPECT_EQ(sdk->GetUserid(), "");

    StandIn::SetFault(Service::Login, Fault::None);
    logIn();
    EXPECT_THAT(results, ElementsAre(Pair(false, 1), Pair(true, 1)));
    EXPECT_TRUE(sdk->IsLoginIn());
    EXPECT_NE(sdk->GetUserid(), "");
    // A login yields a user id but no OpenId, which is why the web service tests expect a null
    // openId.
    EXPECT_FALSE(MarlowSdkUtils::Ids().OpenId);
}

TEST(Sdk, TheRealNameStateNeverGoesBack) {
    StartRules();
    const Ref<MarlowSdkUtils> bridge = MarlowSdkUtils::Instance();
    for (const auto& [adult, state] : {std::pair{false, 1}, {true, 2}}) {
        // The SDK's own report sets the state, 1 for a minor and 2 for an adult. The check that
        // follows answers frames later and must not put it back.
        PublisherSdk::Current()->onRealName(adult);
        bridge->RealNameCheck();
        StepFrames(2);
        EXPECT_EQ(bridge->RealnameState, state);
    }
}

TEST(Sdk, ADelayedActionWaitsForGameTime) {
    StartFramework();
    std::string ran;
    // The delayed action is queued first and must still run last. The other two keep the order in
    // which they were queued, and nothing runs inside the queueing call.
    UnitThreadUtil::QueueOnMainThread([&] { ran += "late"; }, 2);
    UnitThreadUtil::QueueOnMainThread([&] { ran += "a"; });
    UnitThreadUtil::QueueOnMainThread([&] { ran += "b"; });
    EXPECT_EQ(ran, "");
    // With the time scale at 0 these five seconds do not count towards the delay. Afterwards 1.9
    // seconds are too few for a delay of 2, and 0.2 more make 2.1.
    Clock::SetTimeScale(0);
    StepSeconds(5);
    Clock::SetTimeScale(1);
    StepSeconds(1.9);
    EXPECT_EQ(ran, "ab");
    StepSeconds(0.2);
    EXPECT_EQ(ran, "ablate");
}

TEST(Rating, IsUnlockedPastItsLevelUnlessThePlayerWasAskedForGood) {
    StartRules([] { SetConstants("GradeGuidanceLevelid,1003"); });
    const Ref<AppRatingManger> rating = OrvexEngine::CreateModule<AppRatingManger>();
    // The level must lie past the configured 1003, so 1003 itself is not enough, and a saved 1
    // blocks the prompt for good. The case that unlocks comes last, so both refusals are seen on a
    // module that has not unlocked before.
    for (const auto& [level, asked, unlocked] : {std::tuple{1003, 0, false}, {1004, 1, false}, {1004, 0, true}}) {
        GetData<DataLevel>()->LevelId = level;
        Preferences::SetInt("AppRatingMangerSaveKey", asked);
        SendMessage(PlayerEvent::LevelUnlock{});
        EXPECT_EQ(rating->isUnlock, unlocked) << level << ' ' << asked;
    }
}

TEST(ChatGroup, OpensItsLinkOnlyWithEverythingGiven) {
    EXPECT_FALSE(QQGroup::Join_Android(""));
    EXPECT_FALSE(QQGroup::Join_IOS("key", ""));
    EXPECT_EQ(TakeErrors("can not be null or empty !"), 2);
    EXPECT_EQ(System::LastLink(), "");

    // The second argument fills {0} and the key fills {1}. The slash in the key is escaped as %2F
    // so that it cannot split the path.
    Settings::Set("links.chat_ios", "https://chat.invalid/{0}/{1}");
    QQGroup::Join_IOS("a/b", "me");
    EXPECT_EQ(System::LastLink(), "https://chat.invalid/me/a%2Fb");
}

}  // namespace
}  // namespace tide
