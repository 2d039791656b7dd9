#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "hub/fox/fox_activity_manager.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "standin/stand_in.h"
#include "support/analytics.h"
#include "support/game.h"
#include "support/level_run.h"
#include "support/log_watch.h"
#include "support/videos.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"

// The fox event played by a person: its list, its tasks advanced by playing, its claims, the puzzle and the sign-up.
namespace tide {
namespace {

using testing::ElementsAre;

constexpr const char* kList = "UIFoxActivityGuoQingTaskList";
constexpr int kLevelsTask = 3;
constexpr int kFindsTask = 4;
constexpr int kLevelGoalsTask = 6;
constexpr int kSpecialWorker = 1014;

Ref<DataPlayer> Record() {
    return GetData<DataPlayer>();
}

int ProgressOf(int taskId) {
    return FoxActivityManager::Instance()->GetActivityTaskInfo().GetOr(taskId, -2);
}

/// The coin changes paid for a reason, in order.
std::vector<std::string> CoinsPaidFor(std::string_view reason) {
    const std::vector<std::string> reasons = ReportedValues("moneyflow", "reason");
    const std::vector<std::string> changes = ReportedValues("moneyflow", "mchange");
    std::vector<std::string> paid;
    for (std::size_t i = 0; i < reasons.size() && i < changes.size(); ++i) {
        if (reasons[i] == reason) paid.push_back(changes[i]);
    }
    return paid;
}

/// Starts again a day later, and takes the income of the night away, which holds the day's first list back.
void ArriveNextDay(Player& player) {
    player.Restart(TimeSpan::FromDays(1));
    AwaitProcedure(player, Procedure::kMain);
    player.WaitUntil([&] { return player.CanTap("OfflineIncomeButton") || player.IsShown(kList); }, "the first popup");
    if (player.CanTap("OfflineIncomeButton")) player.TapWhenReady("OfflineIncomeButton");
}

/// From the home, through "去海滩", a level played to its end, and back home.
void PlayALevel(Player& player) {
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    PassTheLevel(player);
    AwaitHome(player);
}

std::string Cell(int index, std::string_view part) {
    return Format("{0}/TaskCell{1}{2}", kList, index, part);
}

TEST(FoxJourney, FinishingLevel2001OpensTheListAndATaskPlayedToItsEndIsClaimedDoubled) {
    Player player({.prepareSave = SaveAtLevel(2001)});
    AwaitHome(player);
    EXPECT_FALSE(player.IsShown("UIHome/BtnFoxActivity")) << "closed until level 2001 is finished";

    // Reaching level 2002 during the event opens the list at home, once.
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    PassTheLevel(player);
    AwaitHome(player, FoxTasks::Keep);
    player.WaitFor(Cell(1, "Desc"));
    EXPECT_TRUE(player.Sees("出门赶海2次"));
    EXPECT_THAT(player.TextOf(Cell(3, "Progress")), "进度: 0/2") << "the run that opened the event counted nothing";
    EXPECT_TRUE(DismissFoxTasks(player));
    EXPECT_TRUE(player.IsShown("UIHome/BtnFoxActivity"));
    EXPECT_FALSE(player.IsShown("UIHome/FoxRedDot"));

    PlayALevel(player);
    EXPECT_EQ(ProgressOf(kLevelsTask), 1);
    PlayALevel(player);
    EXPECT_EQ(ProgressOf(kLevelsTask), 2);
    EXPECT_EQ(ProgressOf(kLevelGoalsTask), 2) << "both runs met their level's goal";
    EXPECT_GT(ProgressOf(kFindsTask), 0) << "the packed finds count";
    EXPECT_TRUE(player.IsShown("UIHome/FoxRedDot"));

    // The finished task leads the list, and its reward is offered plainly or doubled.
    player.TapWhenReady("UIHome/BtnFoxActivity");
    player.WaitFor(Cell(1, "Get"));
    EXPECT_EQ(player.TextOf(Cell(1, "Desc")), "出门赶海2次");
    EXPECT_EQ(player.TextOf(Cell(1, "Progress")), "进度: 2/2");
    player.TapWhenReady(Cell(1, "Get"));
    player.TapWhenReady(Cell(1, "OfferVideo"));
    WatchVideo(player);
    EXPECT_THAT(CoinsPaidFor("双倍奖励"), ElementsAre("240"));
    EXPECT_EQ(ProgressOf(kLevelsTask), FoxActivityManager::kClaimed);
    player.Wait(0.5);
    // Claimed, it goes to the end of the six, beyond the four shown.
    EXPECT_FALSE(player.Sees("出门赶海2次"));
    EXPECT_FALSE(player.IsShown(Cell(1, "Get")));
    EXPECT_FALSE(player.IsShown("UIHome/FoxRedDot"));

    player.TapWhenReady(std::string(kList) + "/CloseButton");
    player.Restart();
    AwaitHome(player);
    EXPECT_EQ(ProgressOf(kLevelsTask), FoxActivityManager::kClaimed) << "a claim survives a restart on the same day";
}

TEST(FoxJourney, ATaskLeftUnclaimedIsPaidAtTheDailyRefreshAndBeginsAgain) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    // The day's first visit opens the list by itself.
    AwaitHome(player, FoxTasks::Keep);
    player.WaitFor(std::string(kList) + "/CloseButton");
    EXPECT_TRUE(DismissFoxTasks(player));
    PlayALevel(player);
    PlayALevel(player);
    ASSERT_EQ(ProgressOf(kLevelsTask), 2);
    EXPECT_TRUE(player.IsShown("UIHome/FoxRedDot"));

    const std::int64_t coins = Record()->Coins;
    player.Restart(TimeSpan::FromDays(1));
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_THAT(CoinsPaidFor("国庆活动自动领取昨日未领取奖励"), ElementsAre("120"));
    EXPECT_EQ(Record()->Coins, coins + 120);
    player.WaitUntil([&] { return player.CanTap("OfflineIncomeButton") || player.IsShown(kList); }, "the first popup");
    if (player.CanTap("OfflineIncomeButton")) player.TapWhenReady("OfflineIncomeButton");
    // The new day's list opens again, with the task back at its start.
    player.WaitFor(Cell(1, "Desc"), 60);
    EXPECT_EQ(ProgressOf(kLevelsTask), 0);
    EXPECT_TRUE(Record()->GetNoGetActivityRewards().empty());
    player.TapWhenReady(std::string(kList) + "/CloseButton");
    EXPECT_FALSE(player.IsShown("UIHome/FoxRedDot"));
}

/// A save at home on a day of the event on which every task but the level runs and the coins has been claimed: the
/// level runs are done, and the coins lack 50.
void PuzzleDaySave() {
    SaveAtLevel(2003)();
    Preferences::SetString("STORAGE_DATA_PLAYER",
                           R"({"Exp":190,"SpringActivityTaskInfo":{"1":1950,"2":-1,"3":2,"4":-1,"5":-1,"6":-1},)"
                           R"("NoGetSpringActivityRewards":[3]})");
}

TEST(FoxJourney, ThePuzzleUncoversAPieceForEachClaimAndGivesItsWorkerOnceThenTheSignUpIsKept) {
    Player player({.prepareSave = PuzzleDaySave});
    AwaitHome(player, FoxTasks::Keep);
    // The coins task leads to the puzzle; the other unfinished task is claimable and listed first.
    player.WaitFor(Cell(2, "GoTo"));
    EXPECT_EQ(player.TextOf(Cell(2, "Desc")), "赚取2000金币");
    player.TapWhenReady(Cell(2, "GoTo"));
    player.WaitFor("UIFoxActivityQixiPuzzle/BtnPuzzle");
    EXPECT_FALSE(UITools::GetWindow(kList));
    for (const int piece : {2, 4, 5, 6}) EXPECT_FALSE(player.IsShown("Piece" + std::to_string(piece))) << piece;
    for (const int piece : {1, 3}) EXPECT_TRUE(player.IsShown("Piece" + std::to_string(piece))) << piece;
    EXPECT_TRUE(player.IsShown("UIFoxActivityQixiPuzzle/RedDot"));
    EXPECT_FALSE(player.IsShown("UIFoxActivityQixiPuzzle/BtnLottery"));

    // Claiming the level runs' coins finishes the coins task, which is claimed next.
    player.TapWhenReady("UIFoxActivityQixiPuzzle/BtnPuzzle");
    player.WaitFor("FoxActivityTaskCell0/UIFoxActivityTaskCellGet");
    player.TapWhenReady("FoxActivityTaskCell0/UIFoxActivityTaskCellGet");
    player.TapWhenReady("FoxActivityTaskCell0/UIFoxActivityTaskCellOfferGet");
    EXPECT_EQ(ProgressOf(1), 2000);
    player.WaitFor("FoxActivityTaskCell0/UIFoxActivityTaskCellGet");
    EXPECT_EQ(player.TextOf("FoxActivityTaskCell0/UIFoxActivityTaskCellDesc"), "赚取2000金币");
    EXPECT_TRUE(player.IsShown("FoxActivityTaskCell5/UIFoxActivityTaskCellGot"));
    player.TapWhenReady("FoxActivityTaskCell0/UIFoxActivityTaskCellGet");
    player.TapWhenReady("FoxActivityTaskCell0/UIFoxActivityTaskCellOfferGet");
    EXPECT_TRUE(FoxActivityManager::Instance()->IsAllTaskFinish());
    EXPECT_TRUE(player.IsShown("Piece1")) << "the covers lift once the list is closed";

    player.TapWhenReady("UIFoxActivityQixiTaskList/CloseButton");
    player.Wait(0.3);
    EXPECT_TRUE(player.IsShown("Piece1/Piece1Burst"));
    player.Wait(0.6);
    EXPECT_FALSE(player.IsShown("Piece1"));
    EXPECT_FALSE(player.IsShown("Piece3"));
    EXPECT_FALSE(player.IsShown("UIFoxActivityQixiPuzzle/BtnPuzzle"));
    EXPECT_FALSE(player.IsShown("UIFoxActivityQixiPuzzle/RedDot"));

    player.TapWhenReady("UIFoxActivityQixiPuzzle/BtnLottery");
    player.TapWhenReady("UIWorkerAward/BtnClose");
    player.TapWhenReady("UIHireResult/BtnClose");
    EXPECT_TRUE(GetData<DataWorker>()->GetWorker(kSpecialWorker));
    EXPECT_FALSE(player.IsShown("UIFoxActivityQixiPuzzle/BtnLottery"));
    EXPECT_FALSE(player.IsShown("UIFoxActivityQixiPuzzle/BtnPuzzle"));
    player.TapWhenReady("UIFoxActivityQixiPuzzle/CloseButton");
    player.WaitUntil([&] { return !UITools::GetWindow("UIFoxActivityQixiPuzzle"); }, "the puzzle to close");
    EXPECT_TRUE(player.CanTap("UIHome/BtnQuickBegin")) << "closing the puzzle leads back to the home";

    // The next day every task begins again, and the sales task leads to the sign-up.
    ArriveNextDay(player);
    AwaitHome(player, FoxTasks::Keep);
    player.WaitFor(Cell(2, "GoTo"));
    EXPECT_EQ(player.TextOf(Cell(2, "Desc")), "在集市卖出40件货物");
    EXPECT_TRUE(player.IsShown("UIHome/FoxEffect")) << "the entry glows until the sign-up is sent";
    player.TapWhenReady(Cell(2, "GoTo"));
    player.WaitFor("UIFoxActivitylottery/BtnSubmit");
    EXPECT_TRUE(player.Sees("没有真实的抽奖"));
    player.TapWhenReady("UIFoxActivitylottery/BtnSubmit");
    EXPECT_TRUE(player.Sees("姓名不可为空"));

    player.Type("UIFoxActivitylottery/NameField", "林小满");
    player.Type("UIFoxActivitylottery/PhoneNumberFilde", "1380000123");
    player.TapWhenReady("UIFoxActivitylottery/BtnSubmit");
    EXPECT_TRUE(player.Sees("信息输入格式错误，请检查后重新输入！"));
    EXPECT_FALSE(player.IsShown("BtnDlgOK"));
    player.Type("UIFoxActivitylottery/PhoneNumberFilde", "4");
    player.TapWhenReady("UIFoxActivitylottery/BtnSubmit");
    player.TapWhenReady("BtnDlgOK");
    player.WaitFor("UIFoxActivitylottery/SubmittedInfo");
    EXPECT_FALSE(player.IsShown("UIFoxActivitylottery/BtnSubmit"));
    EXPECT_EQ(FoxActivityManager::Instance()->GetSubmittedPlayerPhoneNumber(), "13800001234");

    player.Restart();
    AwaitHome(player);
    EXPECT_FALSE(player.IsShown("UIHome/FoxEffect"));
    UITools::OpenWindow("UIFoxActivitylottery");
    player.WaitFor("UIFoxActivitylottery/SubmittedInfo");
    EXPECT_EQ(player.TextOf("UIFoxActivitylottery/NameField"), "林小满");
    EXPECT_EQ(player.TextOf("UIFoxActivitylottery/PhoneNumberFilde"), "13800001234");
    player.Type("UIFoxActivitylottery/NameField", "改");
    EXPECT_EQ(player.TextOf("UIFoxActivitylottery/NameField"), "林小满") << "read-only once sent";
}

TEST(FoxJourney, AnOfferLeftOpenOverTheDailyRefreshGoesAndTheTaskIsPaidOnce) {
    Player player({.prepareSave = PuzzleDaySave});
    AwaitHome(player, FoxTasks::Keep);
    player.TapWhenReady(Cell(1, "Get"));
    player.WaitFor(Cell(1, "OfferVideo"));
    // The refresh pays the finished task and begins every task again; the cell now shows another one.
    player.MoveClock(TimeSpan::FromDays(1));
    player.Wait(1.5);
    EXPECT_THAT(CoinsPaidFor("国庆活动自动领取昨日未领取奖励"), ElementsAre("120"));
    EXPECT_EQ(ProgressOf(kLevelsTask), 0);
    EXPECT_FALSE(player.IsShown(Cell(1, "OfferVideo")));
    EXPECT_EQ(player.TextOf(Cell(1, "Desc")), "赚取2000金币");
    EXPECT_TRUE(player.IsShown(Cell(1, "GoTo")));
    EXPECT_THAT(CoinsPaidFor("双倍奖励"), testing::IsEmpty());
}

TEST(FoxJourney, WithoutTheServicesTheEventWaitsAndAFailedSignUpStaysOpen) {
    // Without the server's clock the event is never judged: no entry, no list, and the home works.
    {
        Player player({.prepareSave = SaveAtLevel(2003), .beforeStart = [] {
                           for (const StandIn::Service service :
                                {StandIn::Service::Time, StandIn::Service::GameService, StandIn::Service::RemoteTexts,
                                 StandIn::Service::Environment})
                               StandIn::SetFault(service, StandIn::Fault::Fail);
                       }});
        AwaitHome(player, FoxTasks::Keep);
        player.Wait(3);
        EXPECT_FALSE(player.IsShown("UIHome/BtnFoxActivity"));
        EXPECT_FALSE(UITools::GetWindow(kList));
        player.TapWhenReady("UIHome/BtnWareHouse");
        player.WaitFor("UIWareHouse");
        TakeErrors("服务器时间错误");
    }
    // With the clock but not the game service, the dates of the constants hold, and a sign-up that fails is kept.
    Player player({.prepareSave = SaveAtLevel(2003),
                   .beforeStart = [] { StandIn::SetFault(StandIn::Service::GameService, StandIn::Fault::Fail); }});
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/BtnFoxActivity"));
    UITools::OpenWindow("UIFoxActivitylottery");
    player.WaitFor("UIFoxActivitylottery/NameField");
    player.Type("UIFoxActivitylottery/NameField", "林小满");
    player.Type("UIFoxActivitylottery/PhoneNumberFilde", "13800001234");
    player.TapWhenReady("UIFoxActivitylottery/BtnSubmit");
    player.TapWhenReady("BtnDlgOK");
    player.WaitUntil([&] { return player.Sees("提交失败，请检查网络后重试"); }, "the failure", 20);
    EXPECT_TRUE(player.IsShown("UIFoxActivitylottery/BtnSubmit"));
    EXPECT_FALSE(FoxActivityManager::Instance()->HavePlayerSubmitted());
    EXPECT_EQ(player.TextOf("UIFoxActivitylottery/PhoneNumberFilde"), "13800001234");
}

}  // namespace
}  // namespace tide
