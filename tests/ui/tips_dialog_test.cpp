/*
 * Shows the overlay's dialogs and checks which callbacks their buttons run, when they hide, and
 * what a video, a level or a guide changes about it. Show picks a dialog by the name under which
 * the player also finds it on screen. Its callbacks write "ok" or "cancel" into the fixture's
 * `ran`, which TakeRan reads and empties; without the emptying, an action from one round would
 * count again in the next.
 */
#include <stdexcept>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/runtime/data_runtime.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "level/battle_event.h"
#include "platform/preferences.h"
#include "support/analytics.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/tips_fixture.h"

namespace tide {
namespace {

class Dialogs : public TipsTest {
protected:
    void Show(std::string_view dialog) {
        if (dialog == "UIDialog") UITools::ShowDialog("正文", Note("ok"), Note("cancel"));
        if (dialog == "UIContentDialog") UITools::ShowContentDialog("标题", "正文", Note("ok"), Note("cancel"));
        if (dialog == "UIAdDialog") UITools::ShowAdDialog("正文", Note("ok"), "3/5", Note("cancel"), kDescription);
        if (dialog == "UIADCommonDialog")
            UITools::ShowAdCommonDialog("标题", "正文", Note("ok"), Note("cancel"), kDescription);
        if (dialog == "UIPowerDialog") UITools::ShowPowerDialog(Note("ok"));
        if (dialog == "SpecialEffectTips") UITools::ShowSpecialEffectTips("标题", "正文");
    }

    static constexpr const char* kDescription = "激励视频|放大镜|物品购买|0|放大镜";
};

TEST_F(Dialogs, EachButtonRunsItsOwnActionOnceAndHidesItsDialog) {
    const struct {
        const char *dialog, *button;
        // An empty list means that the button hides the dialog without running an action.
        Texts actions;
    } cases[] = {{"UIDialog", "BtnDlgOK", {"ok"}},
                 {"UIDialog", "BtnDlgCancel", {"cancel"}},
                 {"UIContentDialog", "ContentYes", {"ok"}},
                 {"UIContentDialog", "ContentNo", {"cancel"}},
                 {"UIContentDialog", "CloseContentDialog", {}},
                 {"UIAdDialog", "BtnAdDlgClose", {"cancel"}},
                 {"UIADCommonDialog", "BtnCancel", {"cancel"}},
                 {"UIADCommonDialog", "BtnBGClose", {"cancel"}},
                 {"SpecialEffectTips", "SpecialEffectClose", {}}};
    for (const auto& [dialog, button, actions] : cases) {
        SCOPED_TRACE(button);
        Show(dialog);
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees("正文"));
        player.Tap(button);
        EXPECT_EQ(TakeRan(), actions);
        EXPECT_FALSE(player.IsShown(dialog));
    }
}

TEST_F(Dialogs, ASecondShowReplacesTheFirstAndTheBoxFitsItsText) {
    Show("UIDialog");
    const float oneLine = Element<Rect>("DlgContent")->Height();
    UITools::ShowDialog("第一行\n第二行\n第三行", Note("second"));
    const float height = Element<Rect>("DlgContent")->Height();
    EXPECT_GT(height, oneLine + 80);
    // The box is as high as the text set at a width of 800 plus a fixed 454, so it grows by just
    // what the extra lines need.
    EXPECT_FLOAT_EQ(height, Element<Text>("TxtDlgContent")->PreferredHeight(800) + 454);
    player.TapWhenReady("BtnDlgCancel");
    // The second call gave no cancel action, and the one from the first call must not linger, so
    // nothing runs.
    EXPECT_EQ(ran, Texts{});
    EXPECT_FALSE(player.IsShown("UIDialog"));
}

TEST_F(Dialogs, TheActionRunsBeforeTheDialogHidesWhichItDoesEvenIfTheActionFails) {
    bool wasShown = false;
    // The action looks at the dialog while it runs and then throws; the error must be logged once
    // and the dialog still hidden.
    UITools::ShowDialog("正文", [&] {
        wasShown = player.IsShown("UIDialog");
        throw std::runtime_error("broken action");
    });
    player.TapWhenReady("BtnDlgOK");
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(TakeErrors("broken action"), 1);
    EXPECT_FALSE(player.IsShown("UIDialog"));
}

TEST_F(Dialogs, AVideoDialogHidesAtOnceAndRewardsOnlyAVideoWatchedToItsEnd) {
    const Heard<BattleEvent::UI2BattleRestorePower> refills;
    for (const auto& [dialog, button] :
         {std::pair{"UIAdDialog", "BtnAdDlgOK"}, {"UIADCommonDialog", "BtnConfirm"}, {"UIPowerDialog", "BtnPowerOK"}}) {
        SCOPED_TRACE(dialog);
        Show(dialog);
        player.TapWhenReady(button);
        EXPECT_FALSE(player.IsShown(dialog));
        // A video broken off earns nothing: the failure notice has to be closed, and neither the
        // action nor the refill has happened.
        SkipVideo(player);
        player.TapWhenReady("BtnFailedAdTipClosed");
        EXPECT_EQ(ran, Texts{});
        EXPECT_EQ(refills.Count(), 0);

        Show(dialog);
        player.TapWhenReady(button);
        WatchVideo(player);
        EXPECT_EQ(TakeRan(), Texts{"ok"});
    }
    // Three videos watched to the end give one refill, as only the power dialog sends it.
    EXPECT_EQ(refills.Count(), 1);
    const Texts taps = ReportedEvents("buttonclick");
    // Three dialogs, confirmed twice each, report six clicks: entry 0 is from the first ad dialog
    // and entry 5 from the power dialog.
    ASSERT_EQ(taps.size(), 6);
    EXPECT_THAT(taps[0], testing::HasSubstr("放大镜"));
    EXPECT_THAT(taps[5], testing::HasSubstr("体力补充"));

    UITools::ShowPowerDialog();
    player.TapWhenReady("BtnPowerOK");
    WatchVideo(player);
    EXPECT_EQ(refills.Count(), 2);
}

TEST_F(Dialogs, DecliningPowerSpendsTheExitHintOnlyInItsLevel) {
    // The order matters: the count is not reset between rounds, so level 2003 must be checked
    // before 2004 raises it to 1.
    for (const auto& [level, spent] : {std::pair{2003, 0}, {2004, 1}}) {
        GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(level);
        Show("UIPowerDialog");
        player.TapWhenReady("BtnPowerClose");
        EXPECT_FALSE(player.IsShown("UIPowerDialog"));
        EXPECT_EQ(Record()->noPowerExitTips, spent);
    }
    EXPECT_EQ(ran, Texts{});
    player.Restart();
    StartGame(player);
    EXPECT_EQ(Record()->noPowerExitTips, 1);
}

TEST_F(Dialogs, TheDigGuideGetsOneStepOnYesHoweverOftenTheDialogWasShown) {
    constexpr NewbieGuideType kDig = NewbieGuideType::DigGame;
    SetRows<CfgTutorials>(
        Format("Id,GroupId,GuidanceType,TriggerType\n1,{0},1,5\n2,{0},1,0\n3,{0},1,5", static_cast<int>(kDig)));
    // The fixture starts with its guides done, and a finished guide of this type would not start
    // again.
    Preferences::SetInt(NameOf(kDig), 0);
    const auto guides = NewbieGuideManager::Instance();
    guides->InitNewbieGuideTable();
    guides->Start2DNewbieGuide(kDig, {.clickAction = [this] {
                                   Show("UIContentDialog");
                                   Show("UIContentDialog");
                               }});
    EXPECT_EQ(FollowGuideStep(player), 1);
    EXPECT_EQ(FollowGuideStep(player), 2);
    EXPECT_EQ(TakeRan(), Texts{"ok"});
    EXPECT_FALSE(player.IsShown("UIContentDialog"));

    guides->Add2DNewbieGuide(kDig, {.clickAction = Note("last step")});
    // The yes button added one step, which took row 2. Had the second showing added another, that
    // one would have taken row 3 and left no row for "last step".
    FollowGuide(player, kDig);
    EXPECT_EQ(ran, Texts{"last step"});
}

TEST_F(Dialogs, WithoutTheOverlayTheFacadeDoesNothing) {
    UITools::CloseWindow<UITips>();
    player.Step();
    Show("UIDialog");
    UITools::ShowTips("正文");
    UITools::ShowCoinAnim(Vec3(0), Vec3(1), Note("end"));
    UITools::ShowFailedGetAdTips();
    EXPECT_EQ(UITools::GetAnimCurveData(0), nullptr);
    // The wait is longer than a coin burst takes, so an end action that was merely late would
    // still show up in `ran`.
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("正文"));
    EXPECT_EQ(ran, Texts{});
}

}  // namespace
}  // namespace tide
