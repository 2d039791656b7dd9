/*
 * Tests the rules of workers and their posts without any window: skill effects, experience,
 * energy, eloquence and the events that report changes. Each test starts the rules afresh, obtains
 * workers through DataWorker and posts them through WorkerManager. Where exact numbers matter, the
 * tables are replaced by a few rows, and time moves only by explicit steps.
 */
#include <gmock/gmock.h>

#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "hub/tasks/task_event.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kPeddler = 1001;
constexpr int kGuard = 1015;

Ref<Worker> Obtain(int id) {
    GetData<DataWorker>()->ObtainWork(id);
    return GetData<DataWorker>()->GetWorker(id);
}

// Replaces the whole table with one row, the effect behind kPeddler's skill at its starting level.
// The text gives the type and both parameters, separated by commas. Workers obtained earlier see
// the new row at their next query.
void SetEffect(std::string_view typeAndParams) {
    SetRows<CfgSkilleffect>("Id,EffectType,EffectParam1,EffectParam2\n10011," + std::string(typeAndParams));
}

TEST(WorkerRulesTest, ASkillActsOnlyWhereItsTypeSays) {
    StartRules();
    const Ref<Worker> worker = Obtain(kPeddler);
    const float energy = worker->GetEnergyLimitAtCurrentLevel();
    const float eloquence = worker->GetEloquenceLimitAtCurrentLevel();
    EXPECT_EQ(energy, 70 + 1.5f);
    SetEffect("14,0.5,3");
    // The parameter is added to one, so 0.5 gives 1.5 times the limit. These values are exact in
    // binary, which allows comparing floats for equality.
    EXPECT_EQ(worker->GetEnergyLimitAtCurrentLevel(), 1.5f * energy);
    EXPECT_EQ(worker->GetEloquenceLimitAtCurrentLevel(), eloquence);
    SetEffect("6,0.25,2");
    EXPECT_EQ(worker->GetSkillSellCoinIncrease(2), 0.25f);
    EXPECT_EQ(worker->GetSkillSellCoinIncrease(3) + worker->GetSkillSellExpIncrease(2), 0);
    EXPECT_EQ(worker->GetGoodAtGoodsType(), 2);
    SetEffect("1,0.25,2");
    EXPECT_EQ(worker->GetSkillSellCoinIncrease(2), 0) << "That type is for exhibits";
    EXPECT_EQ(worker->GetDebateEloquenceMultiply().chance, -1);
    SetEffect("9,1.1,2.9");
    // The count 2.9 is cut to 2, not rounded to 3. With a first parameter of 0 the effect does not
    // occur and a single good is sold.
    EXPECT_EQ(worker->GetSellGoodCount(), 2);
    SetEffect("9,0,2.9");
    EXPECT_EQ(worker->GetSellGoodCount(), 1);
}

TEST(WorkerRulesTest, ExperienceCrossesLevelsAndPilesUpAtTheTop) {
    StartRules([] { SetRows<CfgWorkerlevel>("Id,LevelUpNeedExp\n1,10\n2,20\n3,-1"); });
    const Ref<Worker> worker = Obtain(kPeddler);
    // Listeners are made after the worker is obtained, so they hear only what the experience
    // causes.
    const Heard<TaskEvent::UpgradeWorker> levels;
    const Heard<DataWorker::WorkerExpChangeEvent> gains;
    GetData<DataWorker>()->AddWorkerExp(kPeddler, 0);
    GetData<DataWorker>()->AddWorkerExp(kPeddler, 30);
    // 30 pays for both levels, 10 and then 20, with nothing left over. Each level crossed raises
    // an event of its own, but the gain is announced once, and adding 0 is not announced at all.
    EXPECT_EQ(levels.Count(), 2);
    ASSERT_EQ(gains.Count(), 1);
    EXPECT_EQ(gains.Last().afterLevel - gains.Last().beforeLevel, 2);
    GetData<DataWorker>()->AddWorkerExp(kPeddler, 99);
    EXPECT_EQ(std::tuple(worker->Level, worker->Exp, worker->GetLevelUpNeedExp()), std::tuple(3, 99, -1));

    EXPECT_FALSE(worker->CanSkillLevelUp());
    GetData<DataPlayer>()->AddItem(3001, 1000);
    // The bound of 9 keeps the loop finite should raising never become impossible.
    for (int i = 0; i < 9 && worker->CanSkillLevelUp(); ++i) GetData<DataWorker>()->SkillLevelUp(kPeddler);
    EXPECT_EQ(worker->SkillLevel, 5);
    // The first 3 is the level, reported once although two were crossed; 2 to 5 are the skill
    // levels.
    EXPECT_THAT(ReportedValues("worker", "eventresult"), testing::ElementsAre("3", "2", "3", "4", "5"));
    EXPECT_EQ(Obtain(kPeddler)->Level, 3) << "Obtaining a worker again changes nothing";
}

TEST(WorkerRulesTest, PostsSurviveARestartAndEnergyRecoversButNeverDrains) {
    StartRules();
    Obtain(kPeddler);
    Obtain(kGuard);
    WorkerManager::Instance()->SendWorkerToBlock(1001, kPeddler, true);
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kSecurityGuard, kGuard, true);
    StepSeconds(1.1);
    // The loss is far larger than the energy, which stops at 0, so what is found later is pure
    // recovery.
    WorkerManager::Instance()->AddWorkerEnergy(kPeddler, -1000);

    RestartRules(TimeSpan::FromSeconds(1000));
    // Manager and worker are fetched again after the restart. The peddler was sent to block 1001
    // and is found through stall 3, which belongs to it.
    const Ref<WorkerManager> posts = WorkerManager::Instance();
    const Ref<Worker> worker = posts->GetWorkerByStallID(3);
    StepSeconds(1.1);
    // 1000 seconds away at 0.02 a second give 20; the tolerance leaves room for the 1.1 seconds
    // stepped since.
    EXPECT_NEAR(worker->Energy, 1000 * 0.02, 0.1);
    // A clock set back five hours must not count as negative time, which would take 360 energy
    // away.
    WallClock::Advance(TimeSpan::FromHours(-5));
    StepSeconds(2.1);
    EXPECT_NEAR(worker->Energy, 1000 * 0.02, 0.15);

    EXPECT_TRUE(posts->HasAnyPolice());
    posts->RemoveWorkerFromWorkId(kGuard);
    EXPECT_FALSE(posts->HasAnyPolice());
    EXPECT_EQ(posts->RemoveWorkerFromBlock(WorkerBlock::kSecurityGuard, true), -1);
}

TEST(WorkerRulesTest, OnlyLeavingTheHallIsAnnouncedAndEloquenceStaysWithinItsCap) {
    StartRules();
    const Ref<Worker> worker = Obtain(kPeddler);
    const Ref<WorkerManager> posts = WorkerManager::Instance();
    const Heard<DataWorker::WorkerSendStatusEvent> changes;
    posts->SendWorkerToBlock(WorkerBlock::kGatherBase + 5, kPeddler, false);
    posts->RemoveWorkerFromWorkId(kPeddler);
    // Covers both calls above: neither going to a gathering post nor leaving it raises the event.
    EXPECT_EQ(changes.Count(), 0);
    // With nobody at the stall the change is refused and returns false.
    EXPECT_FALSE(worker->IsBusy() || posts->ChangeWorkerEloquenceByStallID(1, -5));

    posts->SendWorkerToBlock(1001, kPeddler, false);
    posts->ChangeWorkerEloquenceByStallID(1, -1000);
    StepSeconds(2.1);
    EXPECT_EQ(worker->Eloquence, 0) << "It does not recover with time";
    posts->ChangeWorkerEloquenceByStallID(1, 1000);
    EXPECT_EQ(worker->Eloquence, worker->GetEloquenceLimitAtCurrentLevel());
    posts->RemoveWorkerFromWorkId(kPeddler);
    EXPECT_EQ(std::pair(changes.Last().blockID, changes.Last().bSend), std::pair(1001, false));
}

}  // namespace
}  // namespace tide
