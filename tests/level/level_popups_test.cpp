/*
 * Plays the special event window and the all-clear banner by taps in a started game whose home
 * window is closed. The fixture's rows tie each event's options to effects by id, and the tests
 * judge an option by the messages it sends, the coins left in the player's record and what is on
 * screen. The banner tests count how often the run is ended and measure when, with and without a
 * HUD, an open event or a guide.
 */
#include <gtest/gtest.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "level/battle_event.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_all_clear.h"
#include "level/popups/ui_special_event_window.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

// Both the award of effect 2 and the find that the HUD's task asks for. The effect rows repeat the
// number as text, so the two must change together.
constexpr int kConch = 1008014;

class LevelPopups : public testing::Test {
protected:
    LevelPopups() {
        StartGame(player);
        UITools::CloseWindow("UIHome");
        // Options01 and Options02 are ids in the effect table below. A positive cost is in coins,
        // 0 is free, and -1 on the second option asks for a video instead. Event 3 has -5 on its
        // first option to try a negative cost there.
        SetRows<CfgSpecialevent>(
            "Id,EventName,EventDesc,PicRes,OptionsDesc01,CostGold01,Options01,OptionsDesc02,CostGold02,Options02\n"
            "1,贵的海螺,卖海螺的大叔,event_turtle,买下来,100000,1,看视频,-1,2\n"
            "2,岔路口,往哪边走,event_map,左边,0,3,右边,0,4\n"
            "3,退潮,浅滩露出来了,event_bucket,捡一点,-5,4,交点钱,10,5\n");
        // The type decides what the parameters mean: type 0 opens the event in Param01, so effect
        // 3 leads from event 2 to event 3; type 7 takes Param01 coins; type 8 gives Param02 pieces
        // of item Param01.
        SetRows<CfgSpecialeventeffect>(
            "Id,EventType,Param01,Param02,EffectDesc01,EffectDesc02\n"
            "1,3,200,0,谢礼,体力恢复了\n"
            "2,8,1008014,3,礼物,送你三只海螺\n"
            "3,0,3,0,,\n"
            "4,7,99999999,0,破财,金币都丢了\n"
            "5,10,0,0,顺风,走路不累了\n");
    }

    std::string Sprite(const char* button) const {
        return std::string(player.Find(button)->Get<UISprite>()->SpriteName());
    }
    void OpenHud(bool taskOver) {
        const Ref<UIMain> hud =
            UITools::OpenWindow<UIMain>(UIMain::Setup{.sceneId = 1001, .goodsCount = 1, .power = 1000});
        // The HUD must be finished before the task message goes out, or the task could arrive too
        // early to be taken in.
        player.WaitUntil([&] { return hud->IsInitFinished(); }, "the HUD");
        if (!taskOver)
            SendMessage(
                BattleEvent::Battle2UITaskInfo{false, {{.ObjectIds = {kConch}, .name = "小海螺", .targetNum = 1}}});
    }

    Player player{{.prepareSave = SaveAtLevel(2005)}};
};

TEST_F(LevelPopups, AnOptionThatCannotBePaidSaysSoAndTheWindowStays) {
    UISpecialEventWindow::Open(1);
    player.Wait(0.6);
    EXPECT_TRUE(player.Sees("贵的海螺"));
    // The price of 100000 is more than the save holds, which greys the button but leaves the price
    // visible. The second option's -1 shows the video mark in place of a price.
    EXPECT_EQ(Sprite("FirstBtn"), "btn_greyM_Image");
    EXPECT_TRUE(player.IsShown("CostGroup"));
    EXPECT_EQ(Sprite("SecondBtn"), "btn_yellowL_Image");
    EXPECT_TRUE(player.IsShown("AdImg"));
    EXPECT_FALSE(player.IsShown("CostGroup2"));

    const Heard<BattleEvent::UI2BattleRestorePower> refills;
    player.Tap("FirstBtn");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_TRUE(player.IsShown("UISpecialEventWindow"));
    EXPECT_EQ(refills.Count(), 0);
}

TEST_F(LevelPopups, AVideoAwardJoinsTheFindsOnlyAfterAWatchedVideo) {
    const Heard<BattleEvent::ActionSpecialEventAwardOver> awards;
    UISpecialEventWindow::Open(1);
    player.TapWhenReady("SecondBtn");
    // A video broken off gives nothing and leaves a tip to close; the event stays open, so the
    // same button can be tried again.
    SkipVideo(player);
    player.TapWhenReady("BtnFailedAdTipClosed");
    EXPECT_TRUE(player.IsShown("UISpecialEventWindow"));
    EXPECT_EQ(awards.Count(), 0);

    player.TapWhenReady("SecondBtn");
    WatchVideo(player);
    ASSERT_EQ(awards.Count(), 1);
    EXPECT_EQ(awards.Last().ItemID, kConch);
    EXPECT_EQ(awards.Last().ItemNum, 3);
    EXPECT_FALSE(player.IsShown("UISpecialEventWindow"));
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("送你三只海螺"));
}

TEST_F(LevelPopups, AChainOpensTheNextEventAndCoinsAreNeverTakenBelowNothing) {
    const Ref<DataPlayer> record = GetData<DataPlayer>();
    // With 30 coins, the free left option leaves 30, while effect 4 asks for 99999999 and has to
    // stop at 0.
    record->Coins = 30;
    UISpecialEventWindow::Open(2);
    player.Wait(0.6);
    EXPECT_EQ(Sprite("SecondBtn"), "btn_purpleL_Image");
    EXPECT_FALSE(player.IsShown("AdImg"));
    EXPECT_FALSE(player.IsShown("CostGroup"));
    player.Tap("FirstBtn");
    player.Wait(0.6);
    EXPECT_TRUE(player.Sees("浅滩露出来了"));

    // A first option with a negative cost is no option at all.
    player.Tap("FirstBtn");
    EXPECT_TRUE(player.Sees("浅滩露出来了"));
    // Charging -5 as it stands would have raised the coins to 35.
    EXPECT_EQ(record->Coins, 30);

    UISpecialEventWindow::Open(2);
    player.Wait(0.6);
    player.Tap("SecondBtn");
    player.Wait(0.3);
    EXPECT_EQ(record->Coins, 0);
    EXPECT_FALSE(player.IsShown("UISpecialEventWindow"));
}

TEST_F(LevelPopups, APaidOptionChargesItsCostAndAppliesItsEffect) {
    const Ref<DataPlayer> record = GetData<DataPlayer>();
    record->Coins = 25;
    const Heard<BattleEvent::UI2BattleMoveFree> freeMoves;
    UISpecialEventWindow::Open(3);
    player.TapWhenReady("SecondBtn");
    // 25 coins less the cost of 10.
    EXPECT_EQ(record->Coins, 15);
    EXPECT_EQ(freeMoves.Count(), 1);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("走路不累了"));
}

TEST_F(LevelPopups, TheAllClearBannerEndsTheRunOnceWithTheHudsWordOnTheTasks) {
    const Heard<BattleEvent::UI2BattleBattleOver> ends;
    UITools::OpenWindow<UIAllClear>();
    // The banner ends the run between two and three seconds after it opens. With no HUD open it
    // reports the tasks as over.
    player.Wait(2);
    EXPECT_EQ(ends.Count(), 0);
    player.Wait(1);
    ASSERT_EQ(ends.Count(), 1);
    EXPECT_TRUE(ends.Last().IsTaskOver);
    // Opening the banner again while it is still open must not end the run a second time; only
    // after a close does a new one count.
    UITools::OpenWindow<UIAllClear>();
    player.Wait(3);
    EXPECT_EQ(ends.Count(), 1);
    UITools::CloseWindow<UIAllClear>();

    OpenHud(false);
    UITools::OpenWindow<UIAllClear>();
    player.Wait(3);
    ASSERT_EQ(ends.Count(), 2);
    EXPECT_FALSE(ends.Last().IsTaskOver);
}

TEST_F(LevelPopups, TheAllClearBannerWaitsForASpecialEventAndForTheTaskGuide) {
    const Heard<BattleEvent::UI2BattleBattleOver> ends;
    const Heard<BattleEvent::UI2BattleMoveFree> freeMoves;
    GetData<DataPlayer>()->Coins = 100;
    UITools::OpenWindow<UIAllClear>();
    UISpecialEventWindow::Open(3);
    // Six seconds is twice what the banner needs, so only the open event can be holding it. Its
    // wait begins anew once the event closes: nothing after two more seconds, the end by the
    // third.
    player.Wait(6);
    EXPECT_EQ(ends.Count(), 0);
    player.Tap("SecondBtn");
    EXPECT_EQ(freeMoves.Count(), 1);
    player.Wait(2);
    EXPECT_EQ(ends.Count(), 0);
    player.Wait(1);
    EXPECT_EQ(ends.Count(), 1);
    UITools::CloseWindow<UIAllClear>();

    // The task guide holds it; the first level's guide, which runs on into the bag, does not.
    Preferences::SetInt(NameOf(NewbieGuideType::Task), 0);
    Preferences::SetInt(NameOf(NewbieGuideType::FirstLevel), 0);
    OpenHud(false);
    player.Wait(3);
    SendMessage(BattleEvent::Battle2UITaskInfo{
        true, {{.ObjectIds = {kConch}, .name = "小海螺", .targetNum = 1, .rewardNum = 1}}});
    UITools::OpenWindow<UIAllClear>();
    EXPECT_EQ(AwaitGuideStep(player), 11001);
    // Longer than the banner's own wait, yet the count stays at 1 until the guide has been
    // followed to its end.
    player.Wait(4);
    EXPECT_EQ(ends.Count(), 1);
    FollowGuide(player, NewbieGuideType::Task);
    player.Wait(3);
    EXPECT_EQ(ends.Count(), 2);
    UITools::CloseWindow<UIAllClear>();

    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    // Started by hand on the HUD still open from above and left unfinished, so the banner has to
    // end the run while this guide is running.
    NewbieGuideManager::Instance()->Start2DNewbieGuide(NewbieGuideType::FirstLevel,
                                                       {.target = hud->Find("ClickItemGuideArea")});
    UITools::OpenWindow<UIAllClear>();
    player.Wait(3);
    EXPECT_EQ(ends.Count(), 3);
}

}  // namespace
}  // namespace tide
