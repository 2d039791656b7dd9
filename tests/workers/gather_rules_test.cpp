/*
 * Checks the arithmetic of a gathering run without any window: timed draws, energy, skips by
 * video, the skill's bonus, the extra offer and the report sent on collecting. Most tests begin
 * with StartRun, which sets small fixed tables and puts a 330-second run in slot 0. Pass moves the
 * wall clock without a tick, while StepSeconds lets the game run, and the difference decides
 * whether collecting or the tick settles the draws that have come due. RestartRules covers time
 * spent away and needs the tables set again.
 */
#include <gmock/gmock.h>

#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/time/time_util.h"
#include "platform/preferences.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kPeddler = 1001;

/// One conch a minute, and half as many again from the skill.
void SetRunRules() {
    SetRows<CfgGoodslottery>(
        "Id,ChapterId,ObjectId,ObjectNum,Weight,IsExtraReward\n1,1,1008014,1,1,0\n2,1,1008174,2,9,1");
    SetRows<CfgSkilleffect>("Id,EffectType,EffectParam1\n10011,16,0.5");
    SetConstants("EnergyRecover,0\nAdTimeReduce,120\nAdAtuoMounDiscount,0.5");
}

Ref<AutoGatherManager> Gather() {
    return AutoGatherManager::Instance();
}

AutoGatherTask* TheRun() {
    return GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(0);
}

int Stored() {
    return GetData<DataFishMarket>()->GetStoreCount();
}

void Pass(int seconds) {
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
}

/// 330 s: five timed draws, and two from the skill, since 2.5 rounds to the even number.
void StartRun() {
    StartRules(SetRunRules);
    GetData<DataWorker>()->ObtainWork(kPeddler);
    // Each point of energy is worth 30 seconds, so 11 points give the 330 seconds checked below.
    GetData<DataWorker>()->GetWorker(kPeddler)->Energy = 11;
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kGatherBase + 1, kPeddler, false);
    Gather()->StartAutoGather(1, 0, kPeddler);
    ASSERT_EQ(Gather()->GetLeftTime(0), 330);
}

TEST(GatherRulesTest, ARunGoesOnWhileTheGameIsClosedAndShowsFinishedEarly) {
    StartRun();
    RestartRules(TimeSpan::FromSeconds(125), SetRunRules);
    // 125 seconds hold two full minutes, so two draws are made. Each costs two points of energy,
    // which takes 11 down to 7.
    EXPECT_EQ(TheRun()->AwardCount, 2);
    EXPECT_EQ(GetData<DataWorker>()->GetWorker(kPeddler)->Energy, 7);
    Pass(150);
    // 125 and 150 seconds make 275 of the 330, yet the time left already reads zero. The run has
    // not ended, though: collecting brings the four draws made so far and no skill bonus.
    EXPECT_EQ(Gather()->GetLeftTime(0), 0);
    // The moment of the offer is random, so it is moved to 100 seconds, well before the 275 that
    // have passed.
    TheRun()->RandomADTime = 100;
    Gather()->CollectAward(0);
    EXPECT_EQ(Stored(), 4);
    ASSERT_TRUE(TheRun());
    EXPECT_TRUE(TheRun()->hasPopupPanel);
    EXPECT_EQ(TheRun()->extraAwardItemId, 1008174);
}

TEST(GatherRulesTest, CollectingBeforeTheNextTickLosesNothing) {
    StartRun();
    // Only the clock moves here. CollectAward must itself make the five draws due and add the
    // bonus of two before it clears the slot.
    Pass(330);
    Gather()->CollectAward(0);
    EXPECT_EQ(Stored(), 5 + 2);
    EXPECT_FALSE(TheRun() || GetData<DataWorker>()->GetWorker(kPeddler)->IsBusy());
    Gather()->FinishAutoGatherImmediately(0);
    EXPECT_EQ(GetData<DataAutoGather>()->GetAutoGatherADTimeStame(0), 0) << "A free slot has nothing to finish";
}

TEST(GatherRulesTest, VideosSkipAndThenFinishAtADiscount) {
    StartRun();
    // Each video takes off 120 seconds: 330 becomes 210, then 90. Neither skip starts the slot's
    // cool-down, whose time stays zero until a video finishes the run.
    for (const int left : {210, 90}) {
        Gather()->FinishAutoGatherImmediately(0);
        EXPECT_EQ(Gather()->GetLeftTime(0), left);
    }
    EXPECT_EQ(GetData<DataAutoGather>()->GetAutoGatherADTimeStame(0), 0);
    Gather()->FinishAutoGatherImmediately(0);
    // The 240 seconds skipped earlier earn four goods in full. What the last video brings, the
    // fifth draw and the skill's two, is halved: 3 / 2 gives 1, so five in all.
    EXPECT_EQ(Stored(), 4 + (1 + 2) / 2);
    EXPECT_FALSE(TheRun());
    EXPECT_EQ(GetData<DataAutoGather>()->GetAutoGatherADTimeStame(0), TimeUtil::GetNowUnixTimeSeconds());
}

TEST(GatherRulesTest, ARunThatEndsDuringTheVideoGetsItsBonusOnce) {
    StartRun();
    Pass(330);
    // The tick lets the run end by itself. The explicit bonus call and the late video that follow
    // must then neither add the bonus again nor apply the discount, so the full seven arrive.
    StepSeconds(1.1);
    Gather()->GenerateAwardGoodsByWorkSkill(0);
    Gather()->FinishAutoGatherImmediately(0);
    EXPECT_EQ(Stored(), 5 + 2);
}

TEST(GatherRulesTest, ASkipShorterThanTheIntervalCountsAtTheNextTick) {
    StartRun();
    SetConstants("AdTimeReduce,40");
    for (int i = 0; i < 2; ++i) Gather()->FinishAutoGatherImmediately(0);
    // Two skips of 40 seconds leave 250 of 330, but no draw is made on the spot. The 80 seconds
    // gained contain one full minute, which the next tick turns into one draw.
    EXPECT_EQ(std::pair(TheRun()->AwardCount, Gather()->GetLeftTime(0)), std::pair(0, 250));
    StepSeconds(1.1);
    EXPECT_EQ(TheRun()->AwardCount, 1);
}

TEST(GatherRulesTest, TheOfferComesStrictlyAfterItsTimeAndEveryCollectionIsReported) {
    StartRun();
    TheRun()->RandomADTime = 120;
    // At exactly 120 seconds the offer is not yet due; one second later it is. The second
    // collection finds no new goods and is still reported, with an empty list.
    Pass(120);
    Gather()->CollectAward(0);
    EXPECT_FALSE(TheRun()->hasPopupPanel);
    Pass(1);
    Gather()->CollectAward(0);
    EXPECT_TRUE(TheRun()->hasPopupPanel);
    EXPECT_THAT(ReportedValues("autostage", "itemid"), testing::ElementsAre("1008014-2;", ""));

    Gather()->StartAutoGather(2, 0, kPeddler);
    EXPECT_EQ(TheRun()->ChapterId, 1) << "A slot that is taken keeps its run";
}

TEST(GatherRulesTest, ARunIsAsLongAsItsEnergyLessTheSkillsCut) {
    StartRules([] { SetRows<CfgSkilleffect>("Id,EffectType,EffectParam1\n10011,15,0.25"); });
    GetData<DataWorker>()->ObtainWork(kPeddler);
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(kPeddler);
    worker->Energy = 11;
    // A quarter off 330 seconds is 247.5, and the fraction is dropped.
    EXPECT_EQ(Gather()->GetAutoGatherGoMountainByWorkId(kPeddler), 247);

    // Without energy the run has no length. It still takes the slot, and collecting clears it
    // without storing anything.
    worker->Energy = 0;
    Gather()->StartAutoGather(1, 0, kPeddler);
    EXPECT_EQ(TheRun()->RandomADTime, 0);
    Gather()->CollectAward(0);
    EXPECT_FALSE(TheRun());
    EXPECT_EQ(Stored(), 0);
}

TEST(GatherRulesTest, AChapterWithoutGoodsCostsNoEnergy) {
    StartRun();
    // The only row now belongs to chapter 2, so both draws due after 120 seconds fail. Each logs
    // one error and leaves the energy at 11.
    SetRows<CfgGoodslottery>("Id,ChapterId,ObjectId,ObjectNum,Weight\n1,2,1008014,1,1");
    Pass(120);
    StepSeconds(1.1);
    EXPECT_EQ(TakeErrors("赶山随机奖励异常"), 2);
    EXPECT_EQ(GetData<DataWorker>()->GetWorker(kPeddler)->Energy, 11);
}

TEST(GatherRulesTest, ARunWhoseWorkerWasLostStillEnds) {
    StartRun();
    RestartRules(TimeSpan::FromSeconds(330), [] {
        SetRunRules();
        Preferences::SetString("STORAGE_DATA_Worker", "");
    });
    Gather()->CollectAward(0);
    // The five timed draws still count, but without the worker there is no skill to add the usual
    // two.
    EXPECT_EQ(Stored(), 5);
    EXPECT_FALSE(TheRun());
}

}  // namespace
}  // namespace tide
