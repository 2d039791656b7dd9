/*
 * Drives the fox event through messages and records instead of screens, and checks its rules for
 * opening, counting, claiming and closing. All but the last test put in a small task table, then
 * bring the event open, send task messages or change player records, and read progress and claims
 * back from the manager. The diamond total is the measure of what was paid, so a double payment
 * and a missed one both show up. Restarts within a test prove that progress and claims come back
 * from the save.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/tasks/task_event.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/rules.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

using Progress = OrderedMap<int, int>;

Ref<FoxActivityManager> Fox() {
    return FoxActivityManager::Instance();
}

std::int64_t Diamonds() {
    return GetData<DataPlayer>()->Diamond;
}

// The last number of a reward is the diamonds it pays: 1, 10 and 100, so a total tells which tasks
// were paid and how often. Restarts are handed this function again, so saved progress meets the
// same rows. The pieces are 7 to 9, unlike the ids, so a mix-up of the two cannot pass.
void SetTasks() {
    SetRows<CfgActivitytask>(
        "Id,Logic,Param,Target,Rewards,UnlockPiece\n"
        "1,123,,2,Res_1004_1,7\n"
        "2,119,,50,Res_1004_10,8\n"
        "3,1141,2,1,Res_1004_100,9");
}

// Steps once with the level still short, to show that the event stays closed, and then raises it
// through IncreaseLevel. Task 3 stands at 1 of 1 as soon as the event is open, which the tests
// count on. Returns void because ASSERT macros need it.
void OpenEvent() {
    GetData<DataLevel>()->ChapterId = 2;
    GetData<DataLevel>()->LevelId = 2001;
    StepFrames();
    ASSERT_FALSE(Fox()->IsOpenFoxActivity);
    GetData<DataLevel>()->IncreaseLevel();
    StepFrames();
    ASSERT_TRUE(Fox()->IsOpenFoxActivity);
}

TEST(FoxRulesTest, CountsWhileOpenAndPaysEachTaskOnce) {
    StartRules(SetTasks);
    // Sent before the event is open, so task 1 must still read 0 afterwards.
    SendMessage(TaskEvent::FinishLevelTask{});
    OpenEvent();
    EXPECT_EQ(Fox()->GetActivityTaskInfo(), (Progress{{1, 0}, {2, 0}, {3, 1}}));
    SendMessage(TaskEvent::FinishLevelTask{});
    GetData<DataPlayer>()->AddCoins(-1, "test");
    GetData<DataPlayer>()->AddCoins(1, "test");
    // Beyond a 32-bit int, yet progress must stop at the target of 50.
    GetData<DataPlayer>()->AddCoins(3'000'000'000, "test");

    RestartRules({}, SetTasks);
    EXPECT_EQ(Fox()->GetActivityTaskInfo(), (Progress{{1, 1}, {2, 50}, {3, 1}}));
    EXPECT_FALSE(Fox()->GetActivityAward(1, false));
    EXPECT_TRUE(Fox()->GetActivityAward(2, true));
    EXPECT_FALSE(Fox()->GetActivityAward(2, true));
    EXPECT_TRUE(Fox()->GetActivityAward(3, false));
    // Task 2 pays 10 twice, because it was claimed with true, and task 3 pays 100 once: 20 + 100 =
    // 120.
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_TRUE(Fox()->JudgePuzzleStateByPuzzleID(8));
    // Task 1 is at 1 of 2 here: nothing is left to claim, but not everything is finished.
    EXPECT_FALSE(Fox()->JudgePuzzleStateByPuzzleID(7) || Fox()->NeedShowRedDot() || Fox()->IsAllTaskFinish());
    SendMessage(TaskEvent::FinishLevelTask{});
    EXPECT_TRUE(Fox()->NeedShowRedDot());
    Fox()->GetActivityAward(1, false);
    EXPECT_TRUE(Fox()->IsAllTaskFinish());
}

TEST(FoxRulesTest, TheDailyResetPaysWhatWasEarnedAndALateClaimNothing) {
    StartRules(SetTasks);
    OpenEvent();
    GetData<DataPlayer>()->AddCoins(50, "test");
    SendMessage(PlayerEvent::NewDay{});
    EXPECT_FALSE(Fox()->GetActivityAward(2, true));
    EXPECT_EQ(Diamonds(), 10) << "A task that began complete is not paid by itself";
    // Task 3 drops to 0 as well: the head start belongs to the opening, not to a new day.
    EXPECT_EQ(Fox()->GetActivityTaskInfo(), (Progress{{1, 0}, {2, 0}, {3, 0}}));

    GetData<DataPlayer>()->AddCoins(50, "test");
    // The day passes across the restart, and the reset must pay the same 10 again: 10 + 10 = 20.
    RestartRules(TimeSpan::FromDays(1), SetTasks);
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(Fox()->GetActivityTaskInfo().at(2), 0);
}

TEST(FoxRulesTest, ClosingPaysWhatIsLeft) {
    StartRules([] {
        SetTasks();
        SetConstants("ActivityTask_endTime,2026;3;11;9;0;5");
    });
    OpenEvent();
    GetData<DataPlayer>()->AddCoins(50, "test");
    StepUntil([] { return !Fox()->IsOpenFoxActivity; });
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_FALSE(Fox()->GetActivityAward(2, true)) << "A video that ends after the event pays no second time";
    SendMessage(PlayerEvent::NewDay{});
    EXPECT_EQ(Diamonds(), 10);
}

TEST(FoxRulesTest, OpensAtItsStartEvenWhenTheServiceIsDown) {
    StartRules([] {
        SetRows<CfgActivitytask>("Id,Logic,Target\n1,1131,2\n2,1131,9");
        SetConstants("ActivityTask_startTime,2026;3;11;9;0;5");
        StandIn::SetFault(StandIn::Service::GameService, StandIn::Fault::Fail);
    });
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // The level is already past the one OpenEvent finds too low, so only the start time can hold
    // the event back.
    GetData<DataLevel>()->ChapterId = 2;
    GetData<DataLevel>()->LevelId = 2002;
    player->AddExp(90);
    StepSeconds(3);
    EXPECT_FALSE(Fox()->IsOpenFoxActivity);
    StepUntil([] { return Fox()->IsOpenFoxActivity; });
    EXPECT_EQ(Fox()->GetActivityTaskInfo(), (Progress{{1, 2}, {2, 3}})) << "The player's level, up to the target";
    player->AddExp(100);
    EXPECT_EQ(Fox()->GetActivityTaskInfo(), (Progress{{1, 2}, {2, 4}}));
}

TEST(FoxRulesTest, ThePuzzlesWorkerIsGivenOnceAndOnlyWhenEveryTaskIsClaimed) {
    StartRules(SetTasks);
    EXPECT_FALSE(Fox()->GetSpecialWorker()) << "closed, with no tasks at all";
    OpenEvent();
    SendMessage(TaskEvent::FinishLevelTask{});
    SendMessage(TaskEvent::FinishLevelTask{});
    GetData<DataPlayer>()->AddCoins(50, "test");
    for (const int task : {1, 2}) ASSERT_TRUE(Fox()->GetActivityAward(task, false));
    EXPECT_FALSE(Fox()->GetSpecialWorker()) << "one task is left";
    ASSERT_TRUE(Fox()->GetActivityAward(3, false));
    // The lottery row leads to a card item, whose SubType is the worker's id.
    const int card = CfgLottery::Get(1076).ItemType;
    const int worker = CfgItem::Get(card).SubType;
    EXPECT_TRUE(Fox()->GetSpecialWorker());
    EXPECT_TRUE(GetData<DataWorker>()->GetWorker(worker));
    EXPECT_FALSE(Fox()->GetSpecialWorker());
    RestartRules({}, SetTasks);
    EXPECT_TRUE(GetData<DataPlayer>()->IsHaveGotSpecialWorker());
    EXPECT_FALSE(Fox()->GetSpecialWorker());
    EXPECT_EQ(GetData<DataWorker>()->GetObtainedWokers().size(), 1u);
}

// The records that act send the task messages themselves, and the event counts them inside that call.
TEST(FoxRulesTest, TheRecordsThatActAdvanceTheTasks) {
    StartRules([] {
        // Apart from task 7, the targets lie well above what the records give, so no cap can hide
        // a double count.
        SetRows<CfgActivitytask>(
            "Id,Logic,Param,Target\n"
            "1,119,,1000\n2,120,,1000\n3,1131,,50\n4,1161,,9\n5,1211,1,9\n6,117,,99\n7,114,3,1\n8,121,,9");
    });
    OpenEvent();
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const int levelAtOpening = player->GetMainCityLevel();
    EXPECT_EQ(Fox()->GetActivityTaskInfo().at(3), levelAtOpening);

    player->AddCoins(300, "test");
    player->CostCoin(100, "test");
    player->AddDiamond(7, "test");
    player->AddExp(500, "test");
    GetData<DataWorker>()->ObtainWork(1001);
    GetData<DataWorker>()->AddWorkerExp(1001, 5000);
    const Ref<DataLevel> level = GetData<DataLevel>();
    level->NeedUnlockNextChapter = true;
    level->UnlockChapter(3);

    // Task 8 is read through this reference after the draw further down, so it must show the live
    // map and not a snapshot.
    const Progress& progress = Fox()->GetActivityTaskInfo();
    EXPECT_EQ(progress.at(1), 300) << "spending counts for nothing";
    EXPECT_EQ(progress.at(2), 7);
    EXPECT_GT(player->GetMainCityLevel(), levelAtOpening);
    EXPECT_EQ(progress.at(3), player->GetMainCityLevel());
    EXPECT_EQ(progress.at(4), 1);
    EXPECT_EQ(progress.at(5), 1) << "the first worker is of the first rarity";
    EXPECT_GT(progress.at(6), 1) << "once for each level gained";
    EXPECT_EQ(progress.at(7), 1);

    GetData<DataHire>()->FreeLottery();
    EXPECT_EQ(progress.at(8), 1) << "one draw, however many cards";
}

TEST(FoxRulesTest, TheAuthoredTasksCanAllBeDoneAgainOnAnyDay) {
    StartRules();
    OpenEvent();
    // The reset wipes what the opening filled in, so each task must be reachable from the messages
    // alone.
    SendMessage(PlayerEvent::NewDay{});
    for (int round = 0; round < 50; ++round) {
        SendMessage(TaskEvent::FinishLevel{2, 2002});
        SendMessage(TaskEvent::FinishLevelTask{2, 2002});
        SendMessage(TaskEvent::GainObjects{{{1008024, 1}}});
        SendMessage(TaskEvent::SellObject{1008024, 1});
        SendMessage(TaskEvent::MakeMoney{100});
    }
    for (const CfgActivitytaskTable& task : CfgActivitytask::Rows())
        EXPECT_TRUE(Fox()->GetActivityAward(task.Id, false)) << task.Id;
    EXPECT_TRUE(Fox()->IsAllTaskFinish());
}

}  // namespace
}  // namespace tide
