/*
 * Plays the home screen as a user would and checks that what it shows agrees with the records
 * behind it: coins, diamonds, energy, tasks, badges, locks and guides. A test starts from a save
 * made for some level, changes a record or taps a control, lets game time pass, and then reads
 * texts and windows by their path. Records change at once while the bar counts up over about a
 * second, so several checks look twice, on the way and after the end. Some tests also enter a
 * level or restart midway, to prove that the record does not depend on the animation.
 */
#include <functional>

#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_space.h"
#include "engine/scene/rect.h"
#include "framework/events/event_manager.h"
#include "framework/time/time_util.h"
#include "hall/collection/data_collection.h"
#include "hub/home/currency_controller.h"
#include "hub/home/ui_home.h"
#include "hub/skins/data_skin.h"
#include "hub/tasks/task_manager.h"
#include "hub/tasks/ui_task.h"
#include "level/chapters/ui_unlock_next_chapter.h"
#include "market/shop/data_seatool_shop.h"
#include "platform/audio_out.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/worker.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;

Ref<DataPlayer> Player_() {
    return GetData<DataPlayer>();
}

// Holds a game that is not built until Start, because the save has to be chosen per test and
// before the launch.
struct Home : testing::Test {
    // Has to come first in a test, since player is empty until then. The level id decides which
    // entries are open: at 2005 the grocery is locked, at 3006 all the entries listed further down
    // open.
    void Start(int levelId = 1004) {
        player.emplace(PlayerOptions{.prepareSave = SaveAtLevel(levelId)});
        AwaitHome(*player);
    }
    // The text on the bar, not the record; while a count runs it is behind Player_()->Coins.
    std::string Coins() const { return player->TextOf("UIHome/txtCoin"); }

    std::optional<Player> player;
};

// The count takes more than 0.5 and at most 1.1 seconds, so the first look must land strictly
// between the totals. A gain floats no text; a loss of 30 does, and it has gone after 1.1 seconds.
// The diamonds end at 50 - 30 = 20, as the save has none.
TEST_F(Home, TheBarCountsCoinsAndDiamondsAndALossFloatsAway) {
    Start();
    const std::int64_t coins = Player_()->Coins;
    Player_()->AddCoins(100, "测试");
    player->Wait(0.5);
    const std::int64_t midway = std::stoll(Coins());
    EXPECT_GT(midway, coins);
    EXPECT_LT(midway, coins + 100);
    player->Wait(0.6);
    EXPECT_EQ(Coins(), std::to_string(coins + 100));
    EXPECT_FALSE(player->IsShown("UIHome/ChangedCoinText"));

    Player_()->AddDiamond(50, "测试");
    player->Wait(1.1);
    ASSERT_TRUE(Player_()->CostDiamond(30, "测试"));
    player->Wait(0.3);
    EXPECT_EQ(player->TextOf("UIHome/ChangedGemText"), "-30");
    player->Wait(0.8);
    EXPECT_FALSE(player->IsShown("UIHome/ChangedGemText"));
    EXPECT_EQ(player->TextOf("UIHome/txtDiamond"), "20");
}

TEST_F(Home, ACountEndsExactlyOnATotalBeyondThirtyTwoBits) {
    Start();
    // Six short of 2^32, so adding 17 crosses it: 4294967296 + 11 = 4294967307. A count kept in 32
    // bits would end on 11.
    Player_()->Coins = 4'294'967'290;
    Player_()->AddCoins(17, "测试");
    player->Wait(1.2);
    EXPECT_EQ(Coins(), "4294967307");

    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    // The flight is announced before the credit here, and after it further down. In both orders
    // the bar must stop at the record's total and not add the amount a second time.
    home->PlayRewardAnim(2'000'000'000, nullptr, true);
    Player_()->AddCoins(2'000'000'000, "测试");
    player->Wait(3);
    EXPECT_EQ(Coins(), "6294967307");

    // A payer that credits first gets the same end.
    Player_()->AddCoins(3, "测试");
    home->PlayRewardAnim(3, nullptr, true);
    player->Wait(3);
    EXPECT_EQ(Coins(), "6294967310");

    home->PlayDiamondRewardAnim(7, Vec3(0), true);
    Player_()->AddDiamond(7, "测试");
    player->Wait(3);
    EXPECT_EQ(player->TextOf("UIHome/txtDiamond"), "7");
}

TEST_F(Home, TheEnergyCountdownRunsWhileEnergyIsShort) {
    Start();
    EXPECT_FALSE(player->IsShown("UIHome/txtEnergyTime"));
    const Ref<EnergyManager> energy = EnergyManager::Instance();
    // Energy is full at the start, which is why the countdown is hidden; spending 3 makes it run.
    const int full = energy->GetEnergy();
    ASSERT_TRUE(energy->CostEnergy(3));
    player->Wait(1.2);
    EXPECT_EQ(player->TextOf("UIHome/txtEnergy"), std::to_string(full - 3));
    const std::string left = player->TextOf("UIHome/txtEnergyTime");
    EXPECT_THAT(left, testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    player->Wait(2.2);
    EXPECT_NE(player->TextOf("UIHome/txtEnergyTime"), left);

    player->Tap("UIHome/Energy");
    player->WaitFor("UIGainEnergy");
}

TEST_F(Home, ARunningEnergyToolShowsItsBubbleForAMoment) {
    Start();
    EXPECT_FALSE(player->IsShown("UIHome/BuffButton"));
    // Validity is 600 seconds, which is ten minutes: the bubble reads 00:09:5x shortly after the
    // start, and moving the clock by 11 minutes ends the effect.
    SetRows<CfgShopitem>("Id,ItemName,LogicID,LogicParam,Validity,BuffIntro\n9,能量饮料,1003,2;50,600,体力恢复更快");
    GetData<DataSeatoolShop>()->dic_seaToolItemInfo[9] = {.objectId = 9,
                                                          .startEffectTime = TimeUtil::GetNowUnixTimeSeconds()};
    player->Wait(1.2);
    ASSERT_TRUE(player->IsShown("UIHome/BuffButton"));
    EXPECT_FALSE(player->IsShown("UIHome/BuffBubble"));
    player->Tap("UIHome/BuffButton");
    player->Wait(0.3);
    EXPECT_TRUE(player->Sees("体力恢复更快"));
    // The time left is written once a second.
    player->WaitUntil([&] { return player->Sees("持续时间: 00:09:5"); }, "the time left", 1.2);
    player->Wait(2);
    EXPECT_FALSE(player->IsShown("UIHome/BuffBubble"));

    player->MoveClock(TimeSpan::FromMinutes(11));
    player->Wait(1.2);
    EXPECT_FALSE(player->IsShown("UIHome/BuffButton"));
}

TEST_F(Home, TheTaskIsClaimedThroughItsWindowAndTheCoinsCountUp) {
    Start();
    const Ref<TaskManager> tasks = TaskManager::Instance();
    // Copied, because the claim moves the manager on to the next task while this reward is still
    // needed for the sums.
    const CfgTaskTable first = *tasks->GetConfig();
    EXPECT_FALSE(player->IsShown("UIHome/GoTaskFinishEffect"));
    tasks->IncreaseProgress(first.Target);
    player->Wait(0.2);
    EXPECT_TRUE(player->IsShown("UIHome/GoTaskFinishEffect"));

    // A total beyond what a float or 32 bits hold.
    Player_()->Coins = 5'000'000'001;
    player->Tap("UIHome/EntryTask");
    player->WaitFor("UITask/BtnClaim");
    EXPECT_FALSE(player->IsShown("UITask/BtnJump"));
    EXPECT_FALSE(player->IsShown("UITask/TxtInProgress"));
    const std::int64_t coins = Player_()->Coins;
    player->Tap("UITask/BtnClaim");
    EXPECT_EQ(Player_()->Coins, coins + first.Rewards.at(0).Num);
    // The record has the whole reward already while the bar is still counting; two seconds later
    // both agree.
    EXPECT_LT(std::stoll(Coins()), Player_()->Coins);
    player->Wait(2);
    EXPECT_EQ(Coins(), std::to_string(coins + first.Rewards.at(0).Num));

    // The next task shows, not yet done, with its way to where it is done.
    EXPECT_TRUE(player->Sees(tasks->GetContent()));
    EXPECT_TRUE(player->IsShown("UITask/TxtInProgress"));
    EXPECT_FALSE(player->IsShown("UITask/BtnClaim"));
    EXPECT_TRUE(player->Sees(Format("0/{0}", tasks->GetTarget())));
    player->Tap("UITask/BtnClose");
    EXPECT_FALSE(UITools::GetWindow<UITask>());
}

TEST_F(Home, AnUnfinishedTaskJumpsToWhereItIsDone) {
    Start();
    player->Tap("UIHome/EntryTask");
    player->TapWhenReady("UITask/BtnJump");
    player->WaitFor("UISelectChapter");
    EXPECT_FALSE(UITools::GetWindow<UITask>());
}

TEST_F(Home, TheHomeOpensAgainAfterALevelWithTheTownMusic) {
    Start();
    GetData<DataLevel>()->LevelId = 1001;
    player->Tap("UIHome/BtnQuickBegin");
    AwaitProcedure(*player, Procedure::kTown);
    FsmManager::Instance()->Transition(Procedure::kMain);
    AwaitHome(*player);
    EXPECT_TRUE(player->CanTap("UIHome/BtnWareHouse"));
    player->Wait(1);
    // The name alone is not enough: a track still listed at volume 0 would be silent, so the
    // volume is asked too.
    EXPECT_TRUE(std::ranges::any_of(
        AudioOut::Playing(), [](const auto& sound) { return sound.name.ends_with("bgm_town") && sound.volume > 0; }));
}

TEST_F(Home, AfterTheLastTaskTheEntryIsGone) {
    Start();
    // Written straight into the record and marked dirty, so that the restart loads the last task
    // from the save. One step of progress completes it.
    Player_()->TaskId = 50;
    Player_()->TaskProgress = 0;
    Player_()->SetDirty();
    player->Restart();
    AwaitHome(*player);
    TaskManager::Instance()->IncreaseProgress(1);
    player->Tap("UIHome/EntryTask");
    player->TapWhenReady("UITask/BtnClaim");
    player->Wait(0.3);
    EXPECT_FALSE(UITools::GetWindow<UITask>());
    EXPECT_FALSE(player->IsShown("UIHome/EntryTask"));
}

TEST_F(Home, BadgesFollowTheirRecords) {
    Start(3006);
    EXPECT_FALSE(player->IsShown("UIHome/SkinRed"));
    // The badge is read right after SendMessage with no wait, so the home has to handle the
    // message inside that call. The flag must be set first.
    GetData<DataSkin>()->FlagNew = true;
    SendMessage(PlayerEvent::SkinReward{});
    EXPECT_TRUE(player->IsShown("UIHome/SkinRed"));
    GetData<DataSkin>()->FlagNew = false;
    SendMessage(PlayerEvent::SkinReward{});
    EXPECT_FALSE(player->IsShown("UIHome/SkinRed"));

    EXPECT_FALSE(player->IsShown("UIHome/LevelUpPanel"));
    Player_()->AddExp(100000, "测试");
    player->Wait(0.3);
    EXPECT_TRUE(player->IsShown("UIHome/LevelUpPanel"));
    EXPECT_EQ(player->TextOf("UIHome/LevelUpText"), std::to_string(Player_()->GetMainCityLevel()));
    player->Tap("UIHome/LevelUpPanel");
    EXPECT_FALSE(player->IsShown("UIHome/LevelUpPanel"));
}

TEST_F(Home, TheWorkerBadgeLightsForAPeddlerThatCanLevelUpAndNotForAGuard) {
    Start(2008);
    constexpr int kPeddler = 1001;
    constexpr int kGuard = 1015;
    GetData<DataWorker>()->ObtainWork(kGuard);
    Player_()->AddItem(2003, 50);
    player->Wait(0.2);
    EXPECT_FALSE(player->IsShown("UIHome/TfLevelUp"));
    GetData<DataWorker>()->ObtainWork(kPeddler);
    Player_()->AddItem(2003, 1);
    player->Wait(0.2);
    // Rules out the plain reason for a dark badge, too little experience for the level, before the
    // badge itself is checked.
    ASSERT_GE(Player_()->GetTotalItemExp(), GetData<DataWorker>()->GetWorker(kPeddler)->GetLevelUpNeedExp());
    EXPECT_TRUE(player->IsShown("UIHome/TfLevelUp"));
}

TEST(HomeGuides, TheWorkerGuideGivesAnExperienceBookOnlyToWhoHasNone) {
    // A fresh game for each case: with 0 books the guide gives 1, with 5 it gives none and 5
    // remain.
    for (const int owned : {0, 5}) {
        SCOPED_TRACE(owned);
        Player player({.prepareSave = [] {
            // SaveAtLevel returns a function, hence the second pair of brackets. The guide's mark
            // is removed after it, so that the prepared save cannot put it back and the guide can
            // run.
            SaveAtLevel(2008)();
            Preferences::Remove(NameOf(NewbieGuideType::ManagerWorker));
        }});
        AwaitHome(player);
        Player_()->AddItem(2001, owned);
        // As when the hire's result closes.
        SendMessage(PlayerEvent::CheckStartManagerWorkerGuide{});
        player.Wait(0.5);
        EXPECT_EQ(Player_()->GetItem(2001), owned == 0 ? 1 : owned);
    }
}

TEST(HomeGuides, AtTheSecondLevelEveryVisitPointsAtTheChapterList) {
    Player player({.prepareSave = SaveAtLevel(1002)});
    AwaitProcedure(player, Procedure::kMain);
    for (int visit = 0; visit < 2; ++visit) {
        // The first visit is the arrival itself; the second opens the window again without a
        // restart.
        if (visit > 0) UITools::OpenWindow<UIHome>();
        EXPECT_EQ(FollowGuideStep(player), 201);
        player.WaitFor("UISelectChapter");
        // The level list points at the level.
        EXPECT_EQ(AwaitGuideStep(player), 202);
        // Clears the guide and its window, so the second round starts from the bare home and step
        // 201 has to come anew.
        NewbieGuideManager::Instance()->StopNowNewbieGuide();
        UITools::CloseWindow("UISelectChapter");
        player.Wait(0.3);
    }
}

TEST(HomeGuides, AfterTheFirstCoinsTheHomePointsAtTheThirdLevel) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1003)();
        Preferences::Remove(NameOf(NewbieGuideType::GoToLevel3));
    }});
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_EQ(FollowGuideStep(player), 801);
    player.WaitFor("UISelectChapter");
    EXPECT_EQ(AwaitGuideStep(player), 802);
}

TEST_F(Home, TheBottomRowRisesOverABanner) {
    Start();
    const Ref<Rect> row = player->Find("UIHome/BottomBtns")->Get<Rect>();
    const float y = row->AnchoredPosition().y;
    SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = true});
    // The lift depends on the screen's width and is cut to a whole number: at a width of 1000 it
    // is 1000 * 0.8889 / 6.4 = 138.9, so 138.
    EXPECT_EQ(row->AnchoredPosition().y, y + std::trunc(Display::Size().x * 0.8888888888888888 / 6.4));
    SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = false});
    EXPECT_EQ(row->AnchoredPosition().y, y);
}

TEST_F(Home, NoButtonOfTheHomeOrTheHallsBoardIsCutByTheScreensEdge) {
    Start(3006);
    const Box2 screen{Vec2(0), Vec2(Display::Size())};
    std::vector<Ref<Node>> buttons;
    // A std::function, since the lambda has to call itself by name. An inactive node ends the walk
    // for its whole branch, so hidden buttons are not measured.
    const std::function<void(const Ref<Node>&)> collect = [&](const Ref<Node>& node) {
        if (!node->IsActiveInTree()) return;
        if (node->GetOrNull<Button>()) buttons.push_back(node);
        for (const Ref<Node>& child : node->Children()) collect(child);
    };
    collect(player->Find("UIHome"));
    buttons.push_back(player->Find("UIExhibitionHall/NoticeButton"));
    for (const Ref<Node>& button : buttons) {
        SCOPED_TRACE(button->Path());
        const Box2 box = ScreenBox(button->GetRect());
        // A button wholly off the screen is not cut by its edge, so it is passed over. The half
        // unit allowed below absorbs rounding.
        if (box.Intersection(screen).IsEmpty()) continue;
        EXPECT_GE(box.min.x, -0.5f);
        EXPECT_GE(box.min.y, -0.5f);
        EXPECT_LE(box.max.x, screen.max.x + 0.5f);
        EXPECT_LE(box.max.y, screen.max.y + 0.5f);
    }
}

TEST_F(Home, WithoutEnergyALevelOpensTheEnergyWindow) {
    Start();
    // If the level cost nothing, having no energy would not stop it and the test would prove
    // nothing.
    ASSERT_GT(CfgLevel::Get(1004).ChanceTaken, 0);
    const Ref<EnergyManager> energy = EnergyManager::Instance();
    ASSERT_TRUE(energy->CostEnergy(energy->GetEnergy()));
    player->Tap("UIHome/BtnQuickBegin");
    player->WaitFor("UIGainEnergy");
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
}

TEST_F(Home, AnEntryReachedIsAnnouncedOnceThenOpens) {
    Start(2005);
    EXPECT_TRUE(player->IsShown("UIHome/EntryGroceryLock"));
    GetData<DataLevel>()->LevelId = 2006;
    // Marked dirty for the restart below, which has to find level 2006 and the announcement
    // already made.
    GetData<DataLevel>()->SetDirty();
    SendMessage(PlayerEvent::LevelUnlock{});
    player->WaitFor("UIFunctionUnlock/name");
    EXPECT_EQ(player->TextOf("UIFunctionUnlock/name"), "工具铺");
    AwaitHome(*player);
    EXPECT_FALSE(player->IsShown("UIHome/EntryGroceryLock"));
    player->Tap("UIHome/EntryGrocery");
    player->WaitFor("UISeatoolShop");

    player->Restart();
    AwaitProcedure(*player, Procedure::kMain);
    player->Wait(2);
    EXPECT_FALSE(player->IsShown("UIFunctionUnlock"));
    EXPECT_FALSE(player->IsShown("UIHome/EntryGroceryLock"));
}

TEST_F(Home, EveryOpenEntryOpensItsWindow) {
    Start(3006);
    const std::pair<const char*, const char*> entries[] = {
        {"EntryGrocery", "UISeatoolShop"},
        {"BtnSkin", "UISelectSkin"},
        {"CollectButton", "UICollection"},
        {"BtnWorker", "UIWorkerList"},
        {"BtnRecuritment", "UIHire"},
        {"BtnSetting", "UISetting"},
        {"BtnNotice", "UIAnnouncement"},
        {"BtnChapter", "UISelectChapter"},
        {"BtnWareHouse", "UIWareHouse"},
        {"EntryTask", "UITask"},
        {"EntryHouse", "UIExhibitionHall"},
        {"BtnCrab", "UICatchCrab"},
        {"BtnNational", "UINationalActivity"},
        {"BtnUniversal", "UIUniversalActivity"},
        {"BtnFoxActivity", "UIFoxActivityGuoQingTaskList"},
        {"SignButton", "UISignReward"},
    };
    for (const auto& [entry, window] : entries) {
        SCOPED_TRACE(entry);
        // The fox event's list waits for the weekend event's window, which opened on arrival, to close.
        DismissFoxTasks(*player);
        player->TapWhenReady(std::string("UIHome/") + entry);
        player->WaitUntil([&window = window] { return UITools::GetWindow(window) != nullptr; }, window, 3);
        // The hall is open beside the home from the start, so it is left alone. The string_view
        // makes this compare letters and not addresses.
        if (std::string_view(window) != "UIExhibitionHall") UITools::CloseWindow(window);
        player->Wait(0.3);
    }
}

TEST_F(Home, CoinsInFlightSurviveEnteringALevelAndARestart) {
    Start();
    const std::int64_t coins = Player_()->Coins + 80;
    UITools::GetWindow<UIHome>()->PlayRewardAnim(80, nullptr, true);
    // The record is credited while the coins still fly. Leaving the home 0.4 seconds later
    // interrupts the show, and the 80 must be there exactly once after the restart.
    Player_()->AddCoins(80, "测试");
    player->Wait(0.4);
    GetData<DataLevel>()->LevelId = 1001;
    player->Tap("UIHome/BtnQuickBegin");
    AwaitProcedure(*player, Procedure::kTown);
    player->Wait(2);
    player->Restart();
    StartGame(*player);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins);
}

TEST_F(Home, AClaimedTasksCoinsFlyInSevenAndOutliveALevelEnteredMeanwhileAndARestart) {
    Start();
    const Ref<TaskManager> tasks = TaskManager::Instance();
    const CfgTaskTable first = *tasks->GetConfig();
    tasks->IncreaseProgress(first.Target);
    const std::int64_t coins = Player_()->Coins + first.Rewards.at(0).Num;
    player->Tap("UIHome/EntryTask");
    player->TapWhenReady("UITask/BtnClaim");
    player->Wait(0.3);
    const Ref<Node> burst = player->Find("UICoinReward")->Child(0);
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(player->IsShown(FindIn(*burst, Format("Coin{0}", i)))) << i;
    // About 0.75 seconds after the claim the bar must be strictly between the old and the new
    // total: coins already includes the reward, so subtracting it gives the old one.
    player->Wait(0.45);
    EXPECT_LT(std::stoll(Coins()), coins) << "the counter counts up while the coins land";
    EXPECT_GT(std::stoll(Coins()), coins - first.Rewards.at(0).Num);

    player->Tap("UITask/BtnClose");
    player->Tap("UIHome/BtnQuickBegin");
    AwaitProcedure(*player, Procedure::kTown);
    player->Wait(2);
    EXPECT_EQ(Player_()->Coins, coins);
    player->Restart();
    AwaitHome(*player);
    EXPECT_EQ(Player_()->Coins, coins);
    EXPECT_EQ(Coins(), std::to_string(coins));
}

// Two kinds of closed entry: the grocery is visible and answers a tap with the level that opens
// it, while the worker button is not shown at all at this level.
TEST_F(Home, ALockedEntryTellsWhenItOpensAndAnOpenOneOpensItsWindow) {
    Start(2004);
    player->Tap("UIHome/EntryGrocery");
    player->Wait(0.3);
    EXPECT_TRUE(player->Sees("到达椰林湾第6关后开放"));
    EXPECT_FALSE(UITools::GetWindow("UISeatoolShop"));
    EXPECT_FALSE(player->IsShown("UIHome/BtnWorker"));

    player->Tap("UIHome/BtnSetting");
    player->WaitFor("UISetting");
    player->Tap("UISetting/BtnClose");
    player->Tap("UIHome/BtnChapter");
    player->WaitFor("UISelectChapter");
}

TEST_F(Home, FindsOfTheLastLevelFlyToTheWarehouseOnce) {
    Start();
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    home->PlayGetAwardItems({{kConch, 3}});
    player->Wait(0.3);
    EXPECT_TRUE(player->Sees("小海螺X3"));
    player->Wait(2);
    EXPECT_FALSE(player->Sees("小海螺X3"));
    // Opening the window again must not replay the finds, so they have to be used up by the first
    // showing.
    UITools::OpenWindow<UIHome>();
    player->Wait(0.3);
    EXPECT_FALSE(player->Sees("小海螺X3"));
}

TEST_F(Home, QuickBeginOpensTheNextChapterOnceTheFrontierOneIsDone) {
    Start(1008);
    // With this flag set the button leads to the unlock window instead of a level, and the window
    // carries the number of the next chapter, 2.
    GetData<DataLevel>()->NeedUnlockNextChapter = true;
    player->Tap("UIHome/BtnQuickBegin");
    player->WaitFor("UIUnlockNextChapter");
    EXPECT_EQ(UITools::GetWindow<UIUnlockNextChapter>()->UserData<int>(), 2);
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
}

TEST_F(Home, QuickBeginEntersTheFrontierLevel) {
    Start();
    // The first level is the one whose beach is built.
    GetData<DataLevel>()->LevelId = 1001;
    player->Tap("UIHome/BtnQuickBegin");
    AwaitProcedure(*player, Procedure::kTown);
    EXPECT_FALSE(UITools::GetWindow<UIHome>());
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 1001);
}

}  // namespace
}  // namespace tide
