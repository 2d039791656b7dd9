/*
 * Tests the task chain at three depths: what a single goal counts, how a short made-up chain
 * advances and pays, and whether the authored chain can be played to its end. Goals count from
 * messages sent by the game, while state kinds also count what was done before the task began.
 * TaskManager keeps one current task; claiming its reward moves on to the next. Tests run on the
 * rules alone, with the clock, tables and save supplied by the support code.
 */
#include <optional>

#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "hub/tasks/task_event.h"
#include "hub/tasks/task_manager.h"
#include "support/analytics.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"

namespace tide {
namespace {

using namespace TaskEvent;

constexpr int kConch = 1008014;    // Size 1.
constexpr int kScallop = 1008024;  // Size 2.

Ref<TaskManager> Tasks() {
    return TaskManager::Instance();
}

// A chain of four tasks. The first pays two kinds of reward, coins and experience, and the
// experience matters to task 3, which asks for level 5. Task 4 has no next task and marks the end,
// so it is never claimed.
void SetChain() {
    SetRows<CfgTask>(
        "Id,NextTask,Content,Logic,Target,Rewards\n"
        "1,2,赚{0}金币,119,1000,Res_1001_500;Res_1003_90\n"
        "2,3,再赚,119,100,Res_1004_1\n"
        "3,4,升级,1131,5,Res_1004_2\n"
        "4,-1,完,119,1");
}

// Level 1004 opens the task feature. The record is marked dirty so that the level is saved and
// survives a restart of the rules.
void UnlockTasks() {
    GetData<DataLevel>()->LevelId = 1004;
    GetData<DataLevel>()->SetDirty();
}

TEST(TaskGoalTest, CountsOnlyTheMessagesThatMatch) {
    StartRules();
    const auto count = [](int logic, std::vector<int> param, const auto& message) {
        // A goal that does not match gives no value, shown as -99 to keep it apart from a real 0
        // or a negative count such as the -5 below.
        return TaskGoal(logic, std::move(param)).CountMessage(message, 0).value_or(-99);
    };
    const GainObjects packed{{{kConch, 2}, {kScallop, 3}, {777, 10}}};
    // A 0 in the parameters accepts anything. For gained objects they are size and id: {0, 0}
    // counts 2 + 3 + 10 = 15, {2, 0} just the 3 scallops. Size 2 with the conch's id counts 0, as
    // the conch has size 1. Sold objects that do not match give no value at all.
    const std::pair<std::int64_t, int> cases[] = {
        {count(101, {2, 2003}, FinishLevel{2, 2003}), 1},
        {count(1011, {2, 2003}, FinishLevel{2, 2004}), -99},
        {count(101, {1, 0}, FinishLevel{2, 2004}), -99},
        {count(101, {0, 0}, FinishLevel{2, 2004}), 1},
        {count(101, {0, 0}, FinishLevelTask{2, 2004}), -99},
        {count(102, {0, 0}, packed), 15},
        {count(102, {2, 0}, packed), 3},
        {count(102, {2, kConch}, packed), 0},
        {count(103, {1, kConch}, SellObject{kConch, 4}), 4},
        {count(103, {2, 0}, SellObject{kConch, 4}), -99},
        {count(113, {}, UpgradeExpGrade{}), -99},
        {count(115, {2}, UpgradeBooth{2}), -99},
        {count(114, {2}, UnlockChapter{2}), 1},
        {count(1141, {0}, UnlockChapter{2}), -99},
        {count(1151, {3}, UpgradeBooth{3}), 1},
        {count(1151, {3}, UpgradeBooth{4}), -99},
        {count(1161, {}, ObtainWorker{2}), 1},
        {count(1211, {3}, ObtainWorker{2}), -99},
        {count(117, {}, UpgradeWorker{}), 1},
        {count(118, {}, DebateTime{}), 1},
        {count(119, {}, MakeMoney{-5}), -5},
        {count(120, {}, ObtainDiamond{6}), 6},
        {count(120, {}, MakeMoney{6}), -99},
        {count(121, {}, DrawCard{}), 1},
        {count(122, {}, OrderTaskTime{}), 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    // The third argument is a further id that counts as well: 2 conches and 3 scallops make 5.
    EXPECT_EQ(TaskGoal(102, {0, kConch}, kScallop).CountMessage(packed, 0), 5);
}

TEST(TaskGoalTest, StateKindsCountWhatWasDoneBefore) {
    StartRules();
    const Ref<DataLevel> level = GetData<DataLevel>();
    level->ChapterId = 2;
    // The player stands at level 2003, not yet finished, so levels before it and chapter 1 count
    // as done.
    level->LevelId = 2003;
    const auto atEntry = [](int logic, std::vector<int> param) { return TaskGoal(logic, param).CountAtEntry(); };
    EXPECT_EQ(atEntry(1011, {1, 1008}), 1);
    EXPECT_EQ(atEntry(1011, {2, 2002}), 1);
    EXPECT_EQ(atEntry(1011, {2, 2003}), std::nullopt);
    // The same goal without its state kind ignores the past, even for a level long finished.
    EXPECT_EQ(atEntry(101, {1, 1001}), std::nullopt);
    EXPECT_EQ(atEntry(1141, {2}), 1);
    EXPECT_EQ(atEntry(1141, {3}), std::nullopt);
    EXPECT_EQ(atEntry(1151, {2}), 0);
    EXPECT_EQ(atEntry(1161, {}), std::nullopt);
    // Of these three workers 1161 counts all, while 1211 with parameter 1 counts the two that fit
    // it.
    for (const int workerId : {1001, 1002, 1012}) GetData<DataWorker>()->ObtainWork(workerId);
    EXPECT_EQ(atEntry(1161, {}), 3);
    EXPECT_EQ(atEntry(1211, {1}), 2);
    EXPECT_EQ(atEntry(1211, {2}), std::nullopt);
    // The level number stays at 2003, but with the next chapter waiting to be unlocked that level
    // now counts as finished.
    level->NeedUnlockNextChapter = true;
    EXPECT_EQ(atEntry(1011, {2, 2003}), 1);
    EXPECT_EQ(atEntry(1011, {3, 3001}), std::nullopt);
}

TEST(TaskChainTest, AdvancesPaysAndEnds) {
    StartRules(SetChain);
    EXPECT_EQ(Tasks()->GetContent(), "赚1000金币");
    // These coins are paid but not counted. They show up again in the sum below, as one of the
    // three 700s.
    GetData<DataPlayer>()->AddCoins(700, "test");
    EXPECT_EQ(Tasks()->GetProgress(), 0) << "Nothing counts while the feature is locked";
    UnlockTasks();
    GetData<DataPlayer>()->AddCoins(700, "test");
    EXPECT_FALSE(Tasks()->ClaimReward());

    // The restart shows that the 700 counted so far was saved.
    RestartRules({}, SetChain);
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    EXPECT_EQ(Tasks()->GetProgress(), 700);
    player->AddCoins(700, "test");
    // 700 + 700 is held at the target of 1000.
    EXPECT_EQ(Tasks()->GetProgress(), 1000);
    EXPECT_TRUE(Tasks()->ClaimReward());
    EXPECT_EQ(player->Coins, 300 + 3 * 700 + 500);
    EXPECT_EQ(Tasks()->GetProgress(), 0) << "A task's own reward does not count towards the next";
    // Task 1 has two rewards, so its three events come in pairs: 1 entered, 0 reached, 2 claimed.
    // The single 1 at the end is task 2, entered with one reward.
    EXPECT_THAT(ReportedValues("task", "eventtype"), testing::ElementsAre("1", "1", "0", "0", "2", "2", "1"))
        << "Entered, reached and claimed, once for each reward";

    player->AddCoins(1, "test");
    // More than a 32-bit int can hold, so progress must be held at the target before it is
    // narrowed.
    player->AddCoins(3'000'000'000, "test");
    EXPECT_TRUE(Tasks()->ClaimReward());
    EXPECT_EQ(Tasks()->GetProgress(), 3) << "The level that the first reward gave";
    player->AddExp(100);
    EXPECT_EQ(Tasks()->GetProgress(), 4);
    // Jumps several levels at once, past the target of 5.
    player->AddExp(5000);
    EXPECT_TRUE(Tasks()->ClaimReward());
    EXPECT_EQ(player->Diamond, 3);

    EXPECT_TRUE(Tasks()->AllTasksFinished());
    // Listens from after the end was reached, so the one message counted comes from the calls
    // below, and the task stays 4.
    const Heard<OnAllTasksFinished> ends;
    player->AddCoins(5, "test");
    EXPECT_FALSE(Tasks()->ClaimReward());
    Tasks()->GoToNextTask();
    EXPECT_EQ(ends.Count(), 1);
    EXPECT_EQ(player->TaskId, 4);
}

/// Does one step of what the task asks for, if its feature is open where the chain has led so far.
void WorkOn(const CfgTaskTable& task) {
    const Ref<DataLevel> level = GetData<DataLevel>();
    // A failed ASSERT returns from this lambda alone: the step is still sent, but the test is
    // marked as failed.
    const auto needs = [&](UnlockType type) { ASSERT_TRUE(UITools::GetUnlocked(type)) << "task " << task.Id; };
    switch (static_cast<TaskType>(task.Logic)) {
        case TaskType::FinishLevel_State:
            // Sent before the level goes up, while the record still names the level being
            // finished.
            SendMessage(FinishLevel{level->ChapterId, level->LevelId});
            return level->IncreaseLevel();
        case TaskType::UnlockChapter_State: return level->UnlockChapter(task.Param.at(0));
        case TaskType::UpgradeExpGrade_State: return GetData<DataPlayer>()->AddExp(100);
        case TaskType::GainObject: return SendMessage(GainObjects{{{kScallop, 1}}});
        case TaskType::SellObject: return SendMessage(SellObject{kConch, 1});
        case TaskType::MakeMoney: return GetData<DataPlayer>()->AddCoins(500, "test");
        case TaskType::UpgradeBooth_State: return SendMessage(UpgradeBooth{CfgStalllevel::Get(task.Param.at(0)).Id});
        case TaskType::OrderTask: needs(UnlockType::Order); return SendMessage(OrderTaskTime{});
        case TaskType::DrawCard: needs(UnlockType::TalentMarket); return SendMessage(DrawCard{});
        case TaskType::ObtainWorker_State: needs(UnlockType::TalentMarket); return SendMessage(ObtainWorker{1});
        case TaskType::UpgradeWorker: needs(UnlockType::Employee); return SendMessage(UpgradeWorker{});
        case TaskType::DebateTime: needs(UnlockType::Employee); return SendMessage(DebateTime{});
        // A kind with no case above fails here, so a new one in the authored chain has to be
        // considered first.
        default: FAIL() << "Task " << task.Id << " is of a kind that can be a dead end";
    }
}

TEST(TaskChainTest, TheAuthoredChainCanBeFollowedToTheLastLevel) {
    StartRules();
    UnlockTasks();
    int claimed = 0;
    for (; !Tasks()->AllTasksFinished(); ++claimed) {
        const CfgTaskTable& task = *Tasks()->GetConfig();
        // A hundred steps at most, so a task that cannot be finished fails at the claim below
        // instead of hanging the test.
        for (int step = 0; step < 100 && !Tasks()->TaskFinished(); ++step) WorkOn(task);
        EXPECT_GT(task.Rewards.at(0).Num, 0) << "task " << task.Id;
        // Must stop the test: without a claim the chain never moves and the outer loop would not
        // end.
        ASSERT_TRUE(Tasks()->ClaimReward()) << "task " << task.Id;
    }
    // The last row marks the end and is not claimed.
    EXPECT_EQ(claimed, CfgTask::Rows().size() - 1);
    EXPECT_TRUE(LevelHelper::AllLevelCompleted());
}

}  // namespace
}  // namespace tide
