/*
 * Works out from the wall clock how many draws each gathering run is owed and makes them, and it
 * also times, collects and shortens runs. About once a second the update visits the slots held by
 * DataAutoGather and adds the missing draws to each run's Awards. The count due comes from the
 * run's start time and not from the ticks, so a late tick loses nothing. AwardCount,
 * ReduceTimeByAd and AddExtend record what has been made or skipped and must stay in step, or
 * draws would be repeated.
 */
#include "workers/gather/auto_gather_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/config/constant_table.h"
#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "engine/core/maths.h"
#include "framework/util/game_log.h"
#include "platform/clock.h"
#include "platform/weighted_pick.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

int DrawSeconds() {
    return Constants().AutoGoMountainCD;
}

// Whole intervals only: with 600-second intervals, a run of 3700 seconds has 6 timed draws and its
// last 100 seconds give none.
int TimedDrawsOf(const AutoGatherTask& run) {
    return run.AutoGoMountain / DrawSeconds();
}

}  // namespace

void AutoGatherManager::OnCreate(const std::any&) {
    dataAutoGather = GetData<DataAutoGather>();
}

void AutoGatherManager::OnUpdate() {
    interval += Clock::Delta();
    if (interval < 1) return;
    interval = 0;
    GenerateAward();
}

bool AutoGatherManager::IsQueueUnlock(int queue) const {
    switch (queue) {
        case 1: return UITools::GetUnlocked(UnlockType::AutoGather);
        case 2: return UITools::GetUnlocked(UnlockType::AutoGatherQueue2);
        case 3: return UITools::GetUnlocked(UnlockType::AutoGatherQueue3);
        default: return false;
    }
}

void AutoGatherManager::StartAutoGather(int chapterId, int queueIndex, int workId) {
    dataAutoGather->StartAutoTask(chapterId, queueIndex, workId);
}

void AutoGatherManager::CollectAward(int queueIndex) {
    const AutoGatherTask* run = dataAutoGather->GetAutoGatherTaskByIndex(queueIndex);
    if (!run) return;
    GenerateDueAward(queueIndex);
    // The skill's bonus must come before the collection below, which empties a finished run's
    // slot. AddExtend is already set if the window showed the run as finished and had the bonus
    // drawn.
    if (dataAutoGather->IsGatherTaskFinished(run) && !run->AddExtend) GenerateAwardGoodsByWorkSkill(queueIndex);
    dataAutoGather->CollectAward(queueIndex);
}

void AutoGatherManager::FinishAutoGatherImmediately(int queueIndex) {
    AutoGatherTask* run = dataAutoGather->GetAutoGatherTaskByIndex(queueIndex);
    if (!run) return;
    const int skipped = Constants().AdTimeReduce;
    // With exactly the skipped time left, the run still takes the other branch and gets its draws
    // at full value.
    if (GetLeftTime(queueIndex) < skipped) {
        WorkerManager::Instance()->RemoveWorkerFromWorkId(run->WorkId);
        GenerateRemainAward(queueIndex);
        dataAutoGather->CollectAward(queueIndex);
        dataAutoGather->FinishAutoGatherImmediately(queueIndex);
    } else {
        const int draws = skipped / DrawSeconds();
        // Both counters move together, or GenerateDueAward would make the skipped draws again.
        // With 600-second intervals, 1250 seconds elapsed, 2 draws made and 1800 skipped,
        // AwardCount becomes 5; the run has then reached 3050 seconds, which is also 5 draws, so
        // none are due.
        run->AwardCount += draws;
        run->ReduceTimeByAd += skipped;
        GenerateAwardGoods(queueIndex, draws);
    }
}

int AutoGatherManager::GetLeftTime(int queueIndex) const {
    const AutoGatherTask* run = dataAutoGather->GetAutoGatherTaskByIndex(queueIndex);
    if (!run || run->AwardCount * DrawSeconds() >= run->AutoGoMountain) return 0;
    // The cap matters when the clock has been set back: Elapsed is then negative, and the time
    // left would exceed the run's length.
    const int left = std::min(run->AutoGoMountain - run->Elapsed() - run->ReduceTimeByAd, run->AutoGoMountain);
    return left < DrawSeconds() ? 0 : left;
}

int AutoGatherManager::GetAutoGatherGoMountainByWorkId(int workId) const {
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workId);
    // The energy sets the length, and the skill then shortens it. Energy 50 at 10 a draw with
    // 600-second intervals pays for 3000 seconds; a reduction of 0.25 leaves 2250. The worker must
    // exist.
    const int paidFor = ToInt(worker->Energy / Constants().CostEnergy * static_cast<float>(DrawSeconds()));
    return ToInt((1 - worker->GetAutoGatherReduceTime()) * static_cast<float>(paidFor));
}

int AutoGatherManager::GetAutoGatherExtendGoodsCount(int queueIndex) const {
    const AutoGatherTask& run = Run(queueIndex);
    // A run can outlive its worker, whose record may have been damaged. It must still end and free its slot.
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(run.WorkId);
    const float share = worker ? worker->GetAutoGatherExtendGoods() : 0;
    // Rounds to the nearest whole draw, with halves going to the even number in the default
    // rounding mode: 0.25 of 10 timed draws is 2.5 and gives 2.
    return ToInt(std::nearbyint(share * static_cast<float>(TimedDrawsOf(run))));
}

void AutoGatherManager::GenerateAwardGoodsByWorkSkill(int queueIndex) {
    // Set first, so that the draws are never saved without it.
    Run(queueIndex).AddExtend = true;
    GenerateAwardGoods(queueIndex, GetAutoGatherExtendGoodsCount(queueIndex));
}

AutoGatherTask& AutoGatherManager::Run(int queueIndex) const {
    AutoGatherTask* run = dataAutoGather->GetAutoGatherTaskByIndex(queueIndex);
    if (!run) throw std::logic_error("The gathering slot is free");
    return *run;
}

void AutoGatherManager::GenerateAward() {
    for (int slot = 0; slot < DataAutoGather::kSlotCount; ++slot) {
        if (dataAutoGather->GetAutoGatherTaskByIndex(slot)) GenerateDueAward(slot);
    }
    dataAutoGather->Save();
}

void AutoGatherManager::GenerateDueAward(int queueIndex) {
    AutoGatherTask& run = Run(queueIndex);
    // Stopping at the run's length keeps a long absence from earning more than the run holds.
    const int reached = std::min(run.Elapsed() + run.ReduceTimeByAd, run.AutoGoMountain);
    const int draws = reached / DrawSeconds() - run.AwardCount;
    if (draws <= 0) return;
    run.AwardCount += draws;
    GenerateAwardGoods(queueIndex, draws);
}

void AutoGatherManager::GenerateAwardGoods(int index, int count) {
    AutoGatherTask& run = Run(index);
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(run.WorkId);
    for (int draw = 0; draw < count; ++draw) {
        const CfgGoodslotteryTable* goods = RandomAward(run.ChapterId);
        // A draw that finds no goods costs the worker no energy.
        if (!goods) continue;
        run.Awards[goods->ObjectId] += goods->ObjectNum;
        if (worker) worker->AddEnergy(-Constants().CostEnergy);
    }
    SendMessage(DataAutoGather::AutoGatherTaskGenAward{});
    dataAutoGather->Save();
}

void AutoGatherManager::GenerateRemainAward(int queueIndex) {
    AutoGatherTask& run = Run(queueIndex);
    // The run may have been shown as finished, and got its bonus, while the video played.
    const int bonus = run.AddExtend ? 0 : GetAutoGatherExtendGoodsCount(queueIndex);
    OrderedMap<int, int> remaining;
    // Covers the timed draws still to come plus the bonus: 12 timed draws with 10 made and a bonus
    // of 3 leave 5. Unlike GenerateAwardGoods, this takes no energy.
    for (int draw = run.AwardCount; draw < bonus + TimedDrawsOf(run); ++draw) {
        if (const CfgGoodslotteryTable* goods = RandomAward(run.ChapterId))
            remaining[goods->ObjectId] += goods->ObjectNum;
    }
    // The discount is applied to each object's sum, so the conversion to a whole number happens
    // once per object and not once per draw.
    for (const auto& [objectId, count] : remaining)
        run.Awards[objectId] += ToInt(Constants().AdAtuoMounDiscount * static_cast<float>(count));
}

const CfgGoodslotteryTable* AutoGatherManager::RandomAward(int chapterId) const {
    auto pool = CfgGoodslottery::Where(&CfgGoodslotteryTable::ChapterId, chapterId);
    // Extra items are kept out of the normal draws; DataAutoGather::RandomExtraAward picks from
    // exactly the rows dropped here.
    std::erase_if(pool, [](const CfgGoodslotteryTable* row) { return row->IsExtraReward == 1; });
    if (!pool.empty()) return &PickWeighted(pool, &CfgGoodslotteryTable::Weight);
    GameLog::Error("赶山随机奖励异常，需要检查Goodslottery配置是否正常");
    return nullptr;
}

}  // namespace tide
