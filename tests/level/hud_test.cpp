/*
 * Tests the HUD window UIMain with a bare GameWorld behind it, so that the tests themselves play
 * the level's part. They send the Battle2UI messages a level would send, tap as the player would,
 * and read the outcome from what is shown and from the UI2Battle messages that Heard collects. The
 * fixture's constructor starts the game, closes the home window and sets the grid of rooms; a test
 * then opens the HUD and changes the world's fields or sends reports. Nothing walks by itself
 * here, so a tap on an arrow has to be followed by the move reports, which Step and Stand send.
 */
#include <memory>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "level/battle_event.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The id of the scene row that the fixture writes as text below; the HUD is given only this id, so
// the two have to stay equal.
constexpr int kScene = 1001;

/// The game at home on a save past level 2004, with the HUD opened over it as a level's world would open it.
class Hud : public testing::Test {
protected:
    // The game is started before windows and tables are touched, and the row is in place before a
    // test opens the HUD. RoomNum 3_2_0 gives columns 0 to 2 and rows 0 to 1, and StartPoint 1_0_0
    // is column 1 of row 0.
    Hud() {
        StartGame(player);
        UITools::CloseWindow("UIHome");
        // Three rooms wide and two deep, starting in the middle of the front row.
        SetRows<CfgScene>(
            "Id,Name,Music,Res,RoomNum,StartPoint,BagNumber\n1001,贝壳滩,bgm_town,SampleBeach,3_2_0,1_0_0,20");
    }

    // One task for two pieces of object 1008014. The argument goes into rewardNum: the tests leave
    // it at 0 for an open task and pass 2, equal to targetNum, for a finished one.
    static std::vector<TaskInfo> OneTask(int rewardNum = 0) {
        return {{.ObjectIds = {1008014},
                 .name = "小海螺",
                 .targetNum = 2,
                 .rewardNum = rewardNum,
                 .tip = "在沙滩上找找看"}};
    }

    // Power starts at 1000, and the first report of a test is measured against that. The HUD gets
    // a plain pointer to the world, which the fixture goes on owning.
    Ref<UIMain> Open(std::vector<TaskInfo> tasks, bool bonus = false) {
        const Ref<UIMain> hud = UITools::OpenWindow<UIMain>(UIMain::Setup{.sceneId = kScene,
                                                                          .goodsCount = 3,
                                                                          .tasks = std::move(tasks),
                                                                          .hasBonusObject = bonus,
                                                                          .power = 1000,
                                                                          .world = world.get()});
        // The intro plays, and the HUD takes taps once it has shrunk onto the list.
        player.WaitUntil([&] { return hud->IsInitFinished() && !player.IsShown("UIMain/Mask"); }, "the HUD");
        return hud;
    }

    void Report(int power) {
        SendMessage(BattleEvent::Battle2UIPowerChange{power, 3, 0});
        player.Wait(0.6);
    }
    /// What the player's rig reports while it walks to the next room.
    void Step(const char* arrow) {
        // The tap has to come before the report, because the arrows are gone while a walk is
        // reported.
        player.Tap(arrow);
        SendMessage(BattleEvent::Battle2UIMoveState{true, 3, 0});
        Stand(3);
    }
    // Ends a walk in a room with the given number of goods. The wait gives the arrows and the
    // words time to come back before a check reads them.
    void Stand(int goods) {
        SendMessage(BattleEvent::Battle2UIMoveState{false, goods, 0});
        player.Wait(0.6);
    }

    std::string Text(std::string_view name) const { return player.TextOf(std::string("UIMain/") + std::string(name)); }

    Player player{{.prepareSave = SaveAtLevel(2005)}};
    // Members are built in order of declaration and destroyed in reverse, so the world goes before
    // the player does. Tests write MoveFree and pickupItemIds on it directly to set up a case.
    std::unique_ptr<GameWorld> world = std::make_unique<GameWorld>();
};

// From room (1, 0) a step down would lead to row -1, so that arrow is missing. The walk goes up,
// down and up again: (1, 1) is new and costs, then (1, 0) is the start room and (1, 1) has been
// seen, so both are free.
TEST_F(Hud, ArrowsLeadOnlyIntoTheGridAndOnlyANewRoomCosts) {
    Open(OneTask());
    const Heard<BattleEvent::UI2BattleGridChange> moves;
    EXPECT_TRUE(player.IsShown("BtnUp"));
    EXPECT_TRUE(player.IsShown("BtnLeft"));
    EXPECT_TRUE(player.IsShown("BtnRight"));
    EXPECT_FALSE(player.IsShown("BtnDown"));

    const int changes = GetData<DataRuntime>()->SceneChangedTimes;
    Step("BtnUp");
    // Row 1 is the last of the two rows, so nothing lies above it.
    EXPECT_FALSE(player.IsShown("BtnUp"));
    Step("BtnDown");
    Step("BtnUp");
    ASSERT_EQ(moves.Count(), 3);
    const struct {
        int x, y;
        bool cost;
    } expected[] = {{1, 1, true}, {1, 0, false}, {1, 1, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(moves[i].GridX, expected[i].x);
        EXPECT_EQ(moves[i].GridY, expected[i].y);
        EXPECT_EQ(moves[i].isCost, expected[i].cost);
    }
    // The free moves count as scene changes too: three moves, three more than before the walk.
    EXPECT_EQ(GetData<DataRuntime>()->SceneChangedTimes, changes + 3);
}

// The start room and the one above it have been visited when the power drops to 0. The way between
// them stays open and free, while the unvisited room on the left brings up the power dialog
// instead.
TEST_F(Hud, WithoutPowerVisitedRoomsStayOpenAndANewOneAsksForPower) {
    Open(OneTask());
    const Heard<BattleEvent::UI2BattleGridChange> moves;
    Step("BtnUp");
    Report(0);
    EXPECT_TRUE(player.IsShown("BtnAdd"));

    Step("BtnDown");
    EXPECT_EQ(moves.Count(), 2);
    EXPECT_FALSE(moves.Last().isCost);

    player.Tap("BtnLeft");
    player.Wait(0.5);
    // Still two: the refused tap sent no move at all, so nothing has to be taken back.
    EXPECT_EQ(moves.Count(), 2);
    EXPECT_TRUE(player.IsShown("UIPowerDialog"));
    player.Tap("BtnPowerClose");

    // MoveFree lets the player into a new room at 0 power, yet the message keeps isCost set. The
    // flag therefore tells that the room is new, not that power was taken.
    world->MoveFree = true;
    player.Tap("BtnLeft");
    EXPECT_EQ(moves.Count(), 3);
    EXPECT_TRUE(moves.Last().isCost);
}

TEST_F(Hud, PowerCellsFollowTheWorldAndEachChangeShowsItsTip) {
    const Ref<UIMain> hud = Open(OneTask());
    const Ref<Node> list = player.Find("HPList");
    // An ASSERT, because the loop below takes five children by index.
    ASSERT_EQ(list->ChildCount(), 5);
    std::vector<Ref<Image>> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i) cells.push_back(FindIn<Image>(*list->Child(i), "HPFill"));

    Report(700);
    // Each of the five cells stands for 200 of the 1000. At 700 three cells are full, the fourth
    // holds 100 of its 200 and so shows 0.5, and the fifth is empty.
    const float fills[] = {1, 1, 1, 0.5f, 0};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(cells[i]->Fill(), fills[i]) << i;
    // The tip shows the difference to the power known before: 700 - 1000 here, 702 - 700 below.
    EXPECT_TRUE(player.Sees("体力-300"));
    EXPECT_EQ(hud->GetPower(), 700);
    EXPECT_FALSE(player.IsShown("BtnAdd"));

    Report(702);
    EXPECT_TRUE(player.Sees("体力+2"));
    // Its move ends after 0.8 s, and it rests there half a second longer before it goes.
    player.Wait(0.5);
    // 1.1 s after the report, 0.6 of them spent in Report: the move is over and the tip is
    // resting.
    EXPECT_TRUE(player.Sees("体力+2"));
    // This makes 2.1 s, well past the 1.3 s that the move and the rest take together.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("体力"));
}

// With these constants 5 and more give the first word, 3 the second, and 2 as well as 1 the last,
// so a count between MixGoodsNum and FewGoodsNum already gets the last word. The counts go down
// and up again, because each room reports its own.
TEST_F(Hud, TheGoodsWordFollowsTheCountOfTheRoom) {
    SetConstants("ManyGoodsNum,5\nFewGoodsNum,3\nMixGoodsNum,1");
    Open(OneTask());
    const struct {
        int goods;
        const char* word;
    } cases[] = {{6, "好多宝贝"}, {3, "几样宝贝"}, {1, "最后一样"}, {2, "最后一样"}, {5, "好多宝贝"}};
    for (const auto& [goods, word] : cases) {
        SCOPED_TRACE(goods);
        Stand(goods);
        EXPECT_EQ(Text("TextNum"), word);
        EXPECT_TRUE(player.IsShown("TextRest"));
        EXPECT_FALSE(player.IsShown("TextEmpty"));
    }
    Stand(0);
    EXPECT_FALSE(player.IsShown("TextNum"));
    EXPECT_FALSE(player.IsShown("TextRest"));
    EXPECT_TRUE(player.Sees("这里已经找空啦"));

    // Once the whole level is found it sends the player home with the bag, not to another room.
    SendMessage(BattleEvent::Battle2UIObjectClear{});
    player.Step();
    EXPECT_FALSE(player.Sees("这里已经找空啦"));
    EXPECT_TRUE(player.Sees("宝贝都找齐啦"));
}

TEST_F(Hud, WalkingOrAPerformanceTakesTheArrowsAway) {
    Open(OneTask());
    SendMessage(BattleEvent::Battle2UIMoveState{true, 3, 0});
    player.Wait(0.6);
    EXPECT_FALSE(player.IsShown("BtnUp"));
    Stand(3);
    EXPECT_TRUE(player.CanTap("BtnUp"));

    SendMessage(BattleEvent::Battle2UIPerformState{true, 3, 0});
    player.Step();
    EXPECT_FALSE(player.IsShown("BtnUp"));
    // The arrows are looked at only after both messages, so the test leaves open which of the two
    // brings them back.
    SendMessage(BattleEvent::UIObjectDesOver{});
    SendMessage(BattleEvent::Battle2UIPerformState{false, 3, 0});
    player.Step();
    EXPECT_TRUE(player.CanTap("BtnUp"));

    // The HUD is neither walking nor performing now; the clear alone takes the arrows away.
    SendMessage(BattleEvent::Battle2UIObjectClear{});
    player.Step();
    EXPECT_FALSE(player.IsShown("BtnUp"));
}

TEST_F(Hud, TheTaskListMarksWhatIsDoneAndOpensItsDetails) {
    const Ref<UIMain> hud = Open(OneTask());
    EXPECT_EQ(Text("TextTaskNum1"), "x2");
    EXPECT_FALSE(player.IsShown("TaskRow2"));
    player.Tap("MaskButton1");
    EXPECT_TRUE(player.Sees("在沙滩上找找看"));
    player.Tap("QuestCloseBtn");
    EXPECT_FALSE(player.IsShown("Quest"));

    // A report with false and an empty list must not wipe the rows: the task keeps its x2.
    SendMessage(BattleEvent::Battle2UITaskInfo{false, {}});
    player.Step();
    EXPECT_EQ(Text("TextTaskNum1"), "x2");

    // Two found of two wanted, with the flag set: the row swaps its button for the done mark, and
    // IsTaskOver follows.
    SendMessage(BattleEvent::Battle2UITaskInfo{true, OneTask(2)});
    player.Step();
    EXPECT_TRUE(player.IsShown("ImgDone1"));
    EXPECT_FALSE(player.IsShown("BtnQuest1"));
    EXPECT_TRUE(hud->IsTaskOver());
}

// Opens the window itself rather than through Open, because it checks that 0.2 s are enough when
// there is no list to introduce. An empty task list counts as finished, so IsTaskOver is true from
// the start.
TEST_F(Hud, ALevelWithoutTasksSetsUpAtOnceWithNoIntroAndNoList) {
    const Ref<UIMain> hud =
        UITools::OpenWindow<UIMain>(UIMain::Setup{.sceneId = kScene, .goodsCount = 3, .power = 1000});
    player.Wait(0.2);
    EXPECT_TRUE(hud->IsInitFinished());
    EXPECT_TRUE(hud->IsTaskOver());
    EXPECT_FALSE(player.IsShown("UIMain/Mask"));
    EXPECT_FALSE(player.IsShown("Task"));
    EXPECT_FALSE(player.IsShown("TaskBan"));
    EXPECT_TRUE(player.CanTap("BtnUp"));
    EXPECT_FALSE(player.IsShown("LevelID")) << "A developer's label";
}

TEST_F(Hud, TheIncomeShowsItsPercentItsBarAndItsWord) {
    Open(OneTask());
    // The bar fills at half the ratio and stops at 1, while the percentage goes on: 0.5 gives
    // 0.25, and 2.5 would give 1.25 but shows a full bar beside 250%.
    const struct {
        float ratio;
        const char* percent;
        float fill;
        const char* word;
    } cases[] = {{0, "0%", 0, "收益平平"}, {0.5f, "50%", 0.25f, "小有收益"}, {2.5f, "250%", 1, "满载而归"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.percent);
        SendMessage(BattleEvent::Battle2UIIncomeChange{test.ratio});
        player.Step();
        EXPECT_EQ(Text("IncomeRatio"), test.percent);
        EXPECT_FLOAT_EQ(player.Find("IncomeBar")->Get<Image>()->Fill(), test.fill);
        EXPECT_EQ(Text("NameText"), test.word);
    }
}

// The question depends on the tasks and the finds. Finished tasks ask about going home even with
// nothing found; open tasks with a find get the warning. Open tasks without a find are the next
// test.
TEST_F(Hud, TheExitAsksFirstAndCancelStays) {
    const Heard<BattleEvent::UI2BattleBattleOver> ends;
    const struct {
        bool tasksDone;
        bool found;
        const char* question;
    } cases[] = {{true, false, "要带着收获回去了吗"}, {false, true, "任务还没完成"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.question);
        world->pickupItemIds.clear();
        if (test.found) world->pickupItemIds.push_back({1008014, 1});
        Open(OneTask(test.tasksDone ? 2 : 0));
        // The Setup hands over the list but no word on whether the tasks are over; this message
        // brings the flag.
        SendMessage(BattleEvent::Battle2UITaskInfo{test.tasksDone, OneTask(test.tasksDone ? 2 : 0)});
        player.Tap("BtnExit");
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees(test.question));
        player.Tap("BtnDlgCancel");
        EXPECT_TRUE(player.CanTap("BtnExit"));
        EXPECT_EQ(ends.Count(), 0);
    }
    // This goes on from the last case of the loop, with open tasks and one find. Confirming sends
    // the end of the run with IsTaskOver false, and the HUD stays open, since closing it is left
    // to whoever receives the message.
    player.Tap("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    ASSERT_EQ(ends.Count(), 1);
    EXPECT_FALSE(ends.Last().IsTaskOver);
    EXPECT_TRUE(player.IsShown("UIMain"));

    SendMessage(BattleEvent::Battle2UIObjectClear{});
    player.Tap("BtnExit");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIDialog"));
}

// The button that sends UI2BattleBattleOver when there is a find leads to NodeMain here without
// that message.
TEST_F(Hud, LeavingWithOpenTasksAndNothingFoundGoesStraightHome) {
    const Heard<BattleEvent::UI2BattleBattleOver> ends;
    Open(OneTask());
    player.Tap("BtnExit");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("还什么都没找到呢"));
    player.Tap("BtnDlgOK");
    AwaitProcedure(player, "NodeMain");
    EXPECT_EQ(ends.Count(), 0);
}

TEST_F(Hud, ThePowerTopUpRefillsByVideoAndInLevel2004ItsCloseShowsTheWayOutOnce) {
    // The save stands at 2005, so the test itself names 2004 as the level being played, and it
    // sets the counter of the tip to 0 so that the first closing can show it.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(2004);
    GetData<DataPlayer>()->noPowerExitTips = 0;
    Open(OneTask());
    Report(0);
    const Heard<BattleEvent::UI2BattleRestorePower> refills;

    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        player.Tap("BtnAdd");
        player.TapWhenReady("BtnPowerClose");
        EXPECT_TRUE(player.IsShown("UIMain"));
        EXPECT_EQ(player.IsShown("BubbleExit2"), firstTime);
        // A tap elsewhere puts the bubble away, so the second round starts without it and would
        // notice a new one.
        player.Tap("TaskBan");
        EXPECT_FALSE(player.IsShown("BubbleExit2"));
    }

    player.Tap("BtnAdd");
    player.TapWhenReady("BtnPowerOK");
    WatchVideo(player);
    // Closing the dialog twice refilled nothing; the one message comes from the video.
    EXPECT_EQ(refills.Count(), 1);
}

TEST_F(Hud, TheMagnifierOffersAVideoUnlessNothingIsLeftToFind) {
    const Heard<BattleEvent::UI2BattleMarkBound> marks;
    Open(OneTask());
    player.Tap("BtnSearch");
    player.TapWhenReady("BtnAdDlgOK");
    WatchVideo(player);
    EXPECT_EQ(marks.Count(), 1);

    // Nothing is left to find now: the tasks are done and the mark points at no object. The tap
    // brings a tip instead of the offer, so no video is spent on an empty hint.
    SendMessage(BattleEvent::Battle2UITaskInfo{true, OneTask(2)});
    SendMessage(BattleEvent::Battle2UIMarkBound{nullptr, nullptr, 2, 2});
    player.Tap("BtnSearch");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("这里没有要找的东西了"));
    EXPECT_FALSE(player.IsShown("UIAdDialog"));
    EXPECT_EQ(marks.Count(), 1);
}

// The HUD passes on each tap and does not decide when the bonus comes; the test gives that answer
// with Battle2UIBonusTips. After it the tap area is gone, so no more taps are counted.
TEST_F(Hud, BonusTapsAreCountedUntilTheBonusAppearsAndTheFullBagPointsHome) {
    const Heard<BattleEvent::UI2BattleBonusCount> taps;
    Open(OneTask(), true);
    player.Tap("PassClick");
    player.Tap("PassClick");
    EXPECT_EQ(taps.Count(), 2);

    SendMessage(BattleEvent::Battle2UIBonusTips{});
    player.Wait(0.6);
    EXPECT_TRUE(player.Sees("藏起来的宝贝出现啦"));
    EXPECT_FALSE(player.IsShown("PassClick"));
    player.Wait(3);
    EXPECT_FALSE(player.IsShown("BonusTips"));

    EXPECT_FALSE(player.IsShown("BubbleExit"));
    SendMessage(BattleEvent::Battle2UIBackClock{});
    player.Step();
    EXPECT_TRUE(player.IsShown("BubbleExit"));
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

// The flag is set to 0 first, so the guide counts as not yet done. Following both steps sets it,
// and the same message then starts nothing.
TEST_F(Hud, TheExhibitTipExplainsInTwoStepsOnlyTheFirstTime) {
    Preferences::SetInt(NameOf(NewbieGuideType::ExhibitsTips), 0);
    Open(OneTask());
    SendMessage(BattleEvent::CheckStartValueItemeTipsGuide{});
    EXPECT_EQ(FollowGuideStep(player), 11801);
    EXPECT_EQ(FollowGuideStep(player), 11802);
    player.Wait(0.5);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ExhibitsTips));
    SendMessage(BattleEvent::CheckStartValueItemeTipsGuide{});
    // A whole second, so that a guide starting late would still be caught.
    player.Wait(1);
    EXPECT_FALSE(NewbieGuideManager::Instance()->IsDoingGuide());
}

}  // namespace
}  // namespace tide
