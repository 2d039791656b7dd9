#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "publisher/redeem/ex_change_manager.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "standin/stand_in.h"
#include "support/analytics.h"
#include "support/game.h"
#include "support/videos.h"
#include "ui/tips/tips_dialogs.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using testing::ElementsAre;

// A paused sound does not count as heard, and with no sounds at all the answer is false.
bool HearsAnything() {
    return std::ranges::any_of(AudioOut::Playing(), [](const auto& sound) { return !sound.paused; });
}

class PauseCounter final : public Component {
public:
    int pauses = 0;

private:
    // Adds 1 for a pause and 0 for a resume, so the number is that of pauses alone.
    void OnPause(bool paused) override { pauses += paused; }
};

/// The whole game, at home.
class PublisherJourney : public testing::Test {
protected:
    PublisherJourney() { StartGame(m_player); }

    /// Is offered a video, and taps the button for it.
    void AskForVideo() {
        // The part of the last argument after the bar is what the events report as the ad's
        // position, as the click on the video shows later.
        UITips::Section<TipsDialogs>()->ShowAdDialog(
            "看视频", [this] { ++m_rewards; }, "", nullptr, "激励视频|放大镜");
        m_player.TapWhenReady("BtnAdDlgOK");
    }
    void CloseNote() {
        m_player.TapWhenReady("BtnFailedAdTipClosed");
        EXPECT_FALSE(m_player.IsShown("UIFailedAdTips"));
    }

    int m_rewards = 0;
    Player m_player{{.prepareSave = SaveAtLevel(1004)}};
};

TEST_F(PublisherJourney, TheStartIsReportedStepByStep) {
    EXPECT_THAT(ReportedValues("init", "initname"),
                ElementsAre("初始化应用", "初始化核心模块", "初始化sdk", "sdk初始化完成", "初始化init场景",
                            "等待实名制", "开始进入主场景"));
    // The level is unknown, and so -1, during the first four steps, and is the save's own from the
    // fifth on.
    EXPECT_THAT(ReportedValues("init", "levelid"), ElementsAre("-1", "-1", "-1", "-1", "1004", "1004", "1004"));
    // The channel becomes known one step earlier, when the SDK has finished starting.
    EXPECT_THAT(ReportedValues("init", "channel"), ElementsAre("null", "null", "null", "wesk", "wesk", "wesk", "wesk"));
}

TEST_F(PublisherJourney, AVideoHoldsTheGameForThreeSecondsAndThenRewards) {
    const Ref<PauseCounter> counter = Node::Create("Counter")->Add<PauseCounter>();
    AskForVideo();
    m_player.WaitFor("StandInVideo");
    const double gameTime = Clock::GameTime();
    EXPECT_TRUE(m_player.Sees("模拟视频"));
    // Opened while the video runs, this dialog lies beneath it and must not take taps until the
    // video has ended.
    UITools::ShowDialog("下面的窗口", nullptr);
    m_player.Wait(1.2);
    EXPECT_FALSE(m_player.CanTap("BtnDlgOK"));
    // After 1.2 of the 3 seconds 1.8 are left, and the label rounds that up to 2.
    EXPECT_EQ(m_player.TextOf("VideoSeconds"), "2");
    // A tap on the picture is reported as a click and does not end the video.
    m_player.Tap("VideoStage");
    EXPECT_THAT(ReportedValues("button_click", "ad_position"), ElementsAre("放大镜"));
    EXPECT_FALSE(HearsAnything());
    EXPECT_EQ(Clock::GameTime(), gameTime);
    EXPECT_EQ(m_rewards, 0);

    WatchVideo(m_player);
    EXPECT_EQ(m_rewards, 1);
    // The video stops the game's clock and sound without sending components the pause they get
    // when the application is paused.
    EXPECT_EQ(counter->pauses, 0);
    EXPECT_TRUE(HearsAnything());
    EXPECT_FALSE(m_player.IsShown("UIFailedAdTips"));
    m_player.TapWhenReady("BtnDlgOK");
}

TEST_F(PublisherJourney, AVideoWaitsWhileTheWindowIsMinimisedAndIsLostByQuitting) {
    AskForVideo();
    m_player.WaitFor("StandInVideo");
    m_player.Pause();
    // Ten seconds is far longer than the video. That it still plays after one step shows that time
    // spent minimised does not count towards it.
    m_player.Wait(10);
    m_player.Resume();
    m_player.Step();
    EXPECT_TRUE(IsVideoPlaying());
    EXPECT_FALSE(HearsAnything());

    m_player.Restart();
    StartGame(m_player);
    EXPECT_EQ(m_rewards, 0);
    // Sound is back in the new run, so the silence of the lost video does not outlive it.
    EXPECT_TRUE(HearsAnything());
}

TEST_F(PublisherJourney, ASkippedVideoIsCountedButGrantsNothing) {
    AskForVideo();
    SkipVideo(m_player);
    EXPECT_EQ(m_rewards, 0);
    EXPECT_EQ(GetData<DataPlayer>()->GetRewardAdWatchingTimes(), 1);
    // A skip reports two endings, first the skip and then a success, although no reward is given.
    EXPECT_THAT(ReportedValues("show_end", "result"), ElementsAre("跳过", "成功"));
    CloseNote();
}

TEST_F(PublisherJourney, WithNoVideoReadyTheNoteShowsAndNothingIsGranted) {
    StandIn::SetFault(Service::AdLoad, Fault::Hang);
    // Asks for a new video while loading hangs, so that no video is ready when the button is
    // tapped.
    MarlowSdkUtils::ReloadRewardVideo();
    AskForVideo();
    m_player.WaitFor("UIFailedAdTips");
    EXPECT_TRUE(m_player.Sees("广告正在加载中，请稍后重试。"));
    CloseNote();

    StandIn::SetFault(Service::AdLoad, Fault::Fail);
    AskForVideo();
    m_player.WaitFor("UIFailedAdTips");
    EXPECT_EQ(m_player.TextOf("TextAdErrorCode"), "报错代码：20002");
    CloseNote();
    EXPECT_EQ(m_rewards, 0);

    StandIn::SetFault(Service::AdLoad, Fault::None);
    // The service works again, and after this wait a video is ready without another call to
    // reload.
    m_player.Wait(31);
    AskForVideo();
    WatchVideo(m_player);
    EXPECT_EQ(m_rewards, 1);
}

TEST_F(PublisherJourney, EachFailureOfAGiftCodeHasItsTip) {
    const auto expectTip = [this](const std::string& code, const char* key) {
        ExChangeManager::Redeem(code, nullptr);
        m_player.Wait(0.3);
        EXPECT_TRUE(m_player.Sees(UITools::GetLanguage(key))) << key;
        // Keeps one tip from running into the next check.
        m_player.Wait(2);
    };
    // Uses the code up, so that the same code below counts as a repeat.
    ExChangeManager::Redeem("HELLO", nullptr);
    expectTip("", "UITips_NoCode");
    expectTip("HELLO", "UITips_RepeatCode");
    expectTip("GOODBYE", "UITips_ErrorCode");
    StandIn::SetFault(Service::GiftCode, Fault::Fail);
    expectTip("TIDE", "UISignIn_NoInternet");
}

TEST_F(PublisherJourney, ANoticeForMinorsQuitsOnlyWhenItSaysSo) {
    // The case without a quit comes first, so a request left by the other case cannot be mistaken
    // for its own.
    for (const bool isExit : {false, true}) {
        MarlowSdkUtils::Instance()->OnSdkAntiAddiction(1, isExit, "该休息了");
        m_player.TapWhenReady("BtnDlgCancel");
        EXPECT_EQ(System::QuitRequested(), isExit);
    }
}

TEST_F(PublisherJourney, WhenAMinorsTimeIsOverThePanelCoversEvenAVideoAndQuits) {
    AskForVideo();
    m_player.WaitFor("StandInVideo");
    // Raises the publisher's signal directly, as if the permitted time had run out during the
    // video.
    PublisherSdk::Current()->onAntiAddiction();
    m_player.Wait(0.5);
    EXPECT_TRUE(m_player.Sees("休息一下"));
    // The panel must lie above the video too: even the skip button is out of reach, which leaves
    // the quit button as the way on.
    EXPECT_FALSE(m_player.CanTap("SkipVideo"));
    m_player.TapWhenReady("AntiAddictionQuit");
    EXPECT_TRUE(System::QuitRequested());
}

}  // namespace
}  // namespace tide
