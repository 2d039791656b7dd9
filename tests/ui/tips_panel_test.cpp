/*
 * Opens the game's pop-up panels and taps through them with a simulated player, then checks what
 * is shown, which callbacks ran and what the save record holds. The first fixture reaches the
 * exhibition and general panels through their sections of UITips; the second prepares the record
 * for the chapter coin panel. Callbacks leave names in ran, and TakeRan empties it, so a later
 * comparison sees just what ran since. Waits are part of the checks, because some taps and
 * payments must take effect only after a certain time.
 */
#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "support/sight.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/tips_fixture.h"

namespace tide {
namespace {

class Panels : public TipsTest {
protected:
    static Ref<TipsPanels> Others() { return UITips::Section<TipsPanels>(); }
    static Ref<TipsExhibitPanels> Exhibits() { return UITips::Section<TipsExhibitPanels>(); }
    // Gives an empty name for an image without a sprite, so that a comparison fails in the
    // ordinary way instead of reading through a null sprite.
    static std::string_view SpriteOf(std::string_view element) {
        const Asset<Sprite> sprite = Element<Image>(element)->GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(Panels, ExhibitRewardsShowInTurnAndCannotBeClosedWhilePoppingIn) {
    // The three rewards are asked for back to back, before any is closed, so the later two have to
    // queue. Only "二" passes true as the fourth argument, and it is the one that shows the coin in
    // place of the background.
    for (const std::string name : {"一", "二", "三"})
        Exhibits()->ShowExhibitionReward({name, "conch", "说明", name == "二", Note(name)});
    for (const std::string name : {"一", "二", "三"}) {
        player.WaitFor("ExhibitionMask");
        // This tap comes as soon as the mask is up and must do nothing: ran is still empty 0.3
        // seconds later and the same reward is on show. The second tap then closes it and runs its
        // own callback alone.
        player.Tap("ExhibitionMask");
        player.Wait(0.3);
        EXPECT_EQ(ran, Texts{});
        EXPECT_EQ(player.TextOf("ERewardName"), name);
        EXPECT_EQ(player.IsShown("ERewardCoin"), name == "二");
        EXPECT_EQ(player.IsShown("ERewardBG"), name != "二");
        player.Tap("ExhibitionMask");
        EXPECT_EQ(TakeRan(), Texts{name});
    }
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("ExhibitionReward"));
}

TEST_F(Panels, TheHallsNotesShowWhatTheyAreGivenAndATapClosesThem) {
    const CfgItemTable& item = CfgItem::Get(ItemId::WorkerEXP2);
    Exhibits()->ShowExhibitionTips("小海螺", "conch", "说明", true, false, 36);
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("ExhibitionIncomeTips"), "36");
    EXPECT_EQ(SpriteOf("ExhibitionItemImage"), "conch");
    // The first note is still open here, so the second has to replace it wholly: the income of 36
    // and the item background must not be left over.
    Exhibits()->ShowExhibitionTips("奖励", item.Icon, "说明", false, true, 0);
    player.Wait(0.4);
    EXPECT_EQ(SpriteOf("ExhibitionItemImage"), item.Icon);
    EXPECT_FALSE(player.IsShown("ExhibitionIncomeTips") || player.IsShown("ExhibitionItemBG"));
    player.Tap("ExhibitionTipsMask");
    EXPECT_FALSE(player.IsShown("ExhibitionTips"));

    Exhibits()->ShowExhibitionRewardInfo(item);
    player.Wait(0.4);
    EXPECT_EQ(SpriteOf("ExhibitionRewardImage"), item.Icon);
    EXPECT_EQ(player.TextOf("ExhibitionRewardDes"), item.ItemDes);
    EXPECT_EQ(player.TextOf("ExhibitionRewardValue"), ToText(item.Value));
    player.Tap("ExhibitionRewardTipsMask");
    EXPECT_FALSE(player.IsShown("ExhibitionRewardTips"));

    // The first tap follows the opening without a wait, and its effect is left open. By the tap
    // 0.3 seconds later the note has to be gone.
    Exhibits()->ShowExhibitionUnlockTips();
    player.Tap("ExhibitionUnlockMask");
    player.Wait(0.3);
    player.Tap("ExhibitionUnlockMask");
    EXPECT_FALSE(player.IsShown("ExhibitionUnlockNewArea"));
}

TEST_F(Panels, OfflineIncomeHidesAndThenRunsOnlyTheLatestClaim) {
    const auto claim = [this](std::string name) -> Callback<> {
        // Looks at the panel when the callback runs, not when it is made. A claim that ran before
        // the panel was hidden would record "too early" and fail the comparison below.
        return [this, name] { ran.push_back(player.IsShown("UIOfflineIncome") ? "too early" : name); };
    };
    const struct {
        int minutes;
        const char *text, *button, *claimed;
    } cases[] = {{7, "您一共离线0天0小时7分钟", "OfflineIncomeButton", "plain"},
                 {26 * 60 + 5, "您一共离线1天2小时5分钟", "OfflineIncomeAddButton", "doubled"}};
    // The second row has 26 * 60 + 5 = 1565 minutes: 1440 make one day, and the remaining 125 are
    // 2 hours and 5 minutes. Both rows use the same panel, so a claim kept from the first round
    // would show up as an extra entry in ran.
    for (const auto& [minutes, text, button, claimed] : cases) {
        Others()->ShowOfflineIncomeTips(TimeSpan::FromMinutes(minutes), 1260, claim("doubled"), claim("plain"));
        player.Wait(0.5);
        EXPECT_EQ(player.TextOf("OffLineTime"), text);
        EXPECT_EQ(player.TextOf("OffLineIncomeNum"), "+1260");
        player.Tap(button);
        EXPECT_EQ(TakeRan(), Texts{claimed});
    }
}

TEST_F(Panels, TheAdFailureNoteTellsOfTheLastFailure) {
    const std::string failed = "获取广告失败，请检查网络连接或联系客服。";
    // The rows depend on their order, as the last failure is remembered between them. The first 0
    // finds no failure yet and gets the loading text; the last 0 sends nothing and still shows
    // 20002. Code 20001 is shown without its reason, although the event carries one.
    const std::pair<int, Texts> cases[] = {{0, {"广告正在加载中，请稍后重试。", "", ""}},
                                           {40036, {failed, "报错代码：40036", "原因"}},
                                           {20001, {failed, "报错代码：20001", ""}},
                                           {20002, {failed, "报错代码：20002", "原因"}},
                                           {0, {failed, "报错代码：20002", "原因"}}};
    for (const auto& [newCode, lines] : cases) {
        if (newCode != 0) SendMessage(PlayerEvent::FailedGetAdTip{newCode, "原因"});
        // Holds for two reasons: the round before has closed the note, and the failure event by
        // itself does not open it.
        EXPECT_FALSE(player.IsShown("UIFailedAdTips"));
        UITools::ShowFailedGetAdTips();
        EXPECT_EQ((Texts{ShownText(*Element("TextTipContent")), ShownText(*Element("TextAdErrorCode")),
                         ShownText(*Element("TextAdErrorMsg"))}),
                  lines);
        player.TapWhenReady("BtnFailedAdTipClosed");
    }
}

TEST_F(Panels, TheSmallBoxesCloseByTheirOwnButtons) {
    // Used by two rows, since this box has two ways out: TipClose must leave the claim alone, and
    // TreasureGain must run it once.
    const auto treasure = [this] {
        Others()->ShowRandomTreasureTips({ItemType::Res, ItemId::COIN, 345}, Note("claim"));
    };
    const struct {
        Callback<> show;
        const char *text, *button;
        Texts actions;
    } cases[] = {{&UITools::ShowWorkerAttributeTips, "口才", "AttributesClose", {}},
                 {[] { UITools::ShowWorkerStory("从前"); }, "从前", "StoryClose", {}},
                 {[] { Others()->ShowIDFAReward(); }, "前往设置", "BtnIDFAClose", {}},
                 {treasure, "+345", "RandomTreasure/TipClose", {}},
                 {treasure, "+345", "TreasureGain", {"claim"}}};
    for (const auto& [show, text, button, actions] : cases) {
        // Puts the button's name into a failure message, as the rows share the same checks.
        SCOPED_TRACE(button);
        show();
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees(text));
        player.Tap(button);
        EXPECT_FALSE(player.Sees(text));
        EXPECT_EQ(TakeRan(), actions);
    }
}

class ChapterCoins : public TipsTest {
protected:
    // Sets a wait of 600 seconds and five videos a day, with two left. Starting from two lets one
    // video be counted while the panel still has one to offer.
    ChapterCoins() {
        SetConstants("BuyCoinCD,600\nBuyCoinLimit,5");
        Record()->unlockChapterADLastTimes = 2;
    }

    void Open() {
        UITips::Section<TipsChapterCoins>()->showUIADUnlockChapter(CfgChapter::Get(2));
        player.Wait(0.5);
    }
};

TEST_F(ChapterCoins, AVideoIsCountedAtOnceAndPaidWhenItsCoinsHaveLanded) {
    const std::int64_t coins = Record()->Coins;
    const int offered = CfgChapter::Get(2).AdBuyCoin;
    Open();
    EXPECT_EQ(player.TextOf("UnlockChapterCostCoin"), Format("+{0}", offered));
    // A skipped video brings up the failure note and costs nothing, so the count stays at 2. The
    // note has to be closed before the button beneath is tapped again.
    player.Tap("UnlockChapterGetCoin");
    SkipVideo(player);
    player.TapWhenReady("BtnFailedAdTipClosed");
    EXPECT_EQ(Record()->unlockChapterADLastTimes, 2);

    player.Tap("UnlockChapterGetCoin");
    WatchVideo(player);
    // The count falls as soon as the video ends, while the coins are unchanged at this point and
    // arrive within the next 1.4 seconds.
    EXPECT_FALSE(player.IsShown("UIADUnlockChapter"));
    EXPECT_EQ(Record()->unlockChapterADLastTimes, 1);
    EXPECT_EQ(Record()->Coins, coins);
    player.Wait(1.4);
    EXPECT_EQ(Record()->Coins, coins + offered);

    // The count, the coins and the running wait must all come back from the save after a restart.
    player.Restart();
    StartGame(player);
    Open();
    EXPECT_TRUE(player.IsShown("UnlockChapterCD"));
    EXPECT_EQ(Record()->unlockChapterADLastTimes, 1);
    EXPECT_EQ(Record()->Coins, coins + offered);
}

TEST_F(ChapterCoins, TheWaitCountsDownThroughZeroAndThenTheButtonIsBack) {
    // The start is captured once, so each call measures from the same moment even after the clock
    // has been moved. If 2 seconds have passed and 100 are wanted, the clock moves by 98.
    const auto setElapsed = [this, watched = TimeUtil::GetNowUnixTimeSeconds()](int seconds) {
        Record()->unlockChapterADStartTime = watched;
        player.MoveClock(TimeSpan::FromSeconds(watched + seconds - TimeUtil::GetNowUnixTimeSeconds()));
    };
    setElapsed(0);
    Open();
    // From the start of a second, so that none begins between setting the clock and looking.
    player.WaitUntil([now = TimeUtil::GetNowUnixTimeSeconds()] { return TimeUtil::GetNowUnixTimeSeconds() > now; });
    // After 100 of 600 seconds, 500 are left: 00:08:20, with the bar 5/6 full. At exactly 600 the
    // text is zero and the bar empty, yet the button is still hidden; it returns in the second
    // after that.
    for (const auto& [elapsed, text] : {std::pair{100, "00:08:20"}, {600, "00:00:00"}}) {
        setElapsed(elapsed);
        player.Step();
        EXPECT_EQ(player.TextOf("TextUnlockChapterCD"), text);
        EXPECT_FLOAT_EQ(Element<Image>("UnlockChapterCDFillIMG")->Fill(), (600 - elapsed) / 600.0f);
        EXPECT_FALSE(player.IsShown("UnlockChapterGetCoin"));
    }
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("UnlockChapterGetCoin"));
    EXPECT_FALSE(player.IsShown("UnlockChapterCD"));
    player.Tap("UnlockChapterClose");
    EXPECT_FALSE(player.IsShown("UIADUnlockChapter"));
}

TEST_F(ChapterCoins, WithNoneLeftTheButtonOnlySaysSoUntilTheNextDay) {
    Record()->unlockChapterADLastTimes = 0;
    Record()->unlockChapterADStartTime = TimeUtil::GetNowUnixTimeSeconds();
    Record()->refreshLastBuyTime();
    Open();
    EXPECT_EQ(player.TextOf("LeftTimes"), "今日剩余：0/5");
    EXPECT_EQ(Element<Text>("LeftTimes")->GetColor(), Color::Hex(0xb60505));
    // With none left the button takes a tap although a wait has just begun, but the tap brings up
    // a message and no video.
    player.Tap("UnlockChapterGetCoin");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("每日广告次数已用完"));
    EXPECT_FALSE(IsVideoPlaying());

    // The panel stays open across the change of day, so it has to notice the new day by itself:
    // the count goes from 0 to 5 and the text from red to white.
    player.MoveClock(TimeSpan::FromMinutes(24 * 60));
    player.WaitUntil([&] { return player.Sees("今日剩余：5/5"); }, "the day's videos");
    EXPECT_EQ(Element<Text>("LeftTimes")->GetColor(), kWhite);
    player.Tap("UnlockChapterGetCoin");
    WatchVideo(player);
    EXPECT_EQ(Record()->unlockChapterADLastTimes, 4);
}

}  // namespace
}  // namespace tide
