/*
 * Keeps the gathering runs in their saved slots and moves what they gathered into the player's
 * stock. A run is built when it starts, with its length, its extra item and the moment of that
 * offer fixed from then on. Collecting empties its Awards, may open the offer, and frees the slot
 * and the worker once the run is over. Slot changes are announced by messages, which the gathering
 * window uses to redraw.
 */
#include "workers/gather/data_auto_gather.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/time/time_util.h"
#include "hub/home/ui_home.h"
#include "platform/weighted_pick.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/ui_tools.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/ui_auto_gather_ad_award.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

void StoreAwards(AutoGatherTask& run) {
    // Takes the goods out of the run before anything else happens, so a later collection cannot
    // store the same ones again.
    const OrderedMap<int, int> awards = std::exchange(run.Awards, {});
    std::string items;
    // Two of object 101 and one of object 205 are reported as "101-2;205-1;".
    for (const auto& [objectId, count] : awards) items += fmt::format("{}-{};", objectId, count);
    // With nothing gathered, the tip is held back once the offer's moment has come and no offer
    // has been opened yet.
    if (awards.empty() && (run.hasPopupPanel || run.Elapsed() < run.RandomADTime))
        UITools::ShowTips("稍等~赶山人还没有收获");
    MarlowSdkUtilsReporterCommon::marlow_game_autostage(run.ChapterId, run.AwardCount, items, "", run.WorkId);
    // Only the animation needs the home window; the goods are stored below whether or not it is
    // open.
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) {
        for (const auto& [objectId, count] : awards) home->PlayGetAwardItem(objectId, count);
    }
    GetData<DataFishMarket>()->ReqStoreObjects(awards, "自动赶山收取");
}

void OfferExtraItemIfDue(AutoGatherTask& run) {
    if (run.extraAwardItemId == 0 || run.hasPopupPanel || run.Elapsed() <= run.RandomADTime) return;
    // Set when the offer opens, so a run makes it at most once, however often it is collected.
    run.hasPopupPanel = true;
    UIAutoGatherAdAward::Open({run.extraAwardItemId, run.extraAwardItemNum, run.ChapterId, run.AwardCount, run.WorkId});
}

}  // namespace

// Negative if the clock is set back to before the start, so callers must not assume a value of at
// least 0.
int AutoGatherTask::Elapsed() const {
    return TimeUtil::GetNowUnixTimeSeconds() - StartTime;
}

void AutoGatherTask::Members(SavedMembers& saved) {
    saved("StartTime", StartTime);
    saved("ChapterId", ChapterId);
    saved("AwardCount", AwardCount);
    saved("Awards", Awards);
    saved("RandomADTime", RandomADTime);
    saved("hasPopupPanel", hasPopupPanel);
    saved("extraAwardItemId", extraAwardItemId);
    saved("extraAwardItemNum", extraAwardItemNum);
    saved("WorkId", WorkId);
    saved("AutoGoMountain", AutoGoMountain);
    saved("AddExtend", AddExtend);
    saved("ReduceTimeByAd", ReduceTimeByAd);
}

TIDE_RECORD(DataAutoGather, 13);

void DataAutoGather::Members(SavedMembers& saved) {
    saved("autoGatherQueue", autoGatherQueue);
    saved("autoGatherADTimeStamp", autoGatherADTimeStamp);
}

void DataAutoGather::StartAutoTask(int ChapterId, int queueIndex, int workId) {
    AutoGatherTask run;
    run.StartTime = TimeUtil::GetNowUnixTimeSeconds();
    run.ChapterId = ChapterId;
    run.WorkId = workId;
    // Fixed at the start: later changes to the worker's energy or skill do not alter the length of
    // a run under way.
    run.AutoGoMountain = AutoGatherManager::Instance()->GetAutoGatherGoMountainByWorkId(workId);
    run.RandomADTime = std::min(Random::Range(1, run.AutoGoMountain), run.AutoGoMountain);
    if (const CfgGoodslotteryTable* extra = RandomExtraAward(ChapterId)) {
        run.extraAwardItemId = extra->ObjectId;
        run.extraAwardItemNum = extra->ObjectNum;
    }
    if (!autoGatherQueue.at(queueIndex)) autoGatherQueue[queueIndex] = std::move(run);
    SendMessage(AutoGatherTaskStart{.queueIndex = queueIndex});
    SetDirty();
}

void DataAutoGather::CollectAward(int queueIndex) {
    AutoGatherTask* run = GetAutoGatherTaskByIndex(queueIndex);
    if (!run) return;
    // These two read the run, so they come before the slot is reset below, after which the pointer
    // is no longer valid.
    StoreAwards(*run);
    OfferExtraItemIfDue(*run);
    if (IsGatherTaskFinished(run)) {
        WorkerManager::Instance()->RemoveWorkerFromWorkId(run->WorkId);
        autoGatherQueue[queueIndex].reset();
    }
    // Sent even when the run goes on, because its Awards are now empty and the window has to show
    // that.
    SendMessage(AutoGatherTaskFinished{.queueIndex = queueIndex});
    SetDirty();
}

void DataAutoGather::FinishAutoGatherImmediately(int queueIndex) {
    // The slot may be empty already, since CollectAward frees a run that has ended by the clock;
    // resetting it again does nothing.
    autoGatherQueue.at(queueIndex).reset();
    SendMessage(AutoGatherTaskFinished{.queueIndex = queueIndex});
    autoGatherADTimeStamp[queueIndex] = TimeUtil::GetNowUnixTimeSeconds();
    SetDirty();
}

const CfgGoodslotteryTable* DataAutoGather::RandomExtraAward(int chapterId) const {
    auto pool = CfgGoodslottery::Where(&CfgGoodslotteryTable::ChapterId, chapterId);
    std::erase_if(pool, [](const CfgGoodslotteryTable* row) { return row->IsExtraReward != 1; });
    // Chosen without regard to Weight, unlike the timed draws.
    return pool.empty() ? nullptr : PickAny(pool);
}

bool DataAutoGather::IsGatherTaskFinished(const AutoGatherTask* task) const {
    // Skipped time brings the end forward: a run of 3600 seconds with 1800 skipped is finished
    // after 1800. AutoGatherManager::GetLeftTime can reach 0 before this turns true, as it rounds
    // a last partial interval down.
    return task && task->Elapsed() >= task->AutoGoMountain - task->ReduceTimeByAd;
}

AutoGatherTask* DataAutoGather::GetAutoGatherTaskByIndex(int index) {
    // An index outside the slots throws, while a free slot gives null. The pointer leads into the
    // slot itself, so changes made through it change the saved run.
    std::optional<AutoGatherTask>& slot = autoGatherQueue.at(index);
    return slot ? &*slot : nullptr;
}

}  // namespace tide
