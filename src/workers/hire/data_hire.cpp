/*
 * Runs the hire lottery: checks whether a draw is allowed, picks weighted rows, claims their items
 * and keeps the saved counters. Free, video and diamond draws all end in DrawAndCount, which calls
 * DoLottery and then moves the counters of that payment; a video draw gets there only from the
 * callback of a rewarded video. Daily counts are zeroed on creation and on the new day event,
 * while the paid total runs on to time the guaranteed card. A finished draw opens the result
 * window and sends two messages.
 */
#include "workers/hire/data_hire.h"

#include <string>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "hub/tasks/task_event.h"
#include "platform/weighted_pick.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/hire/ui_hire_result.h"

namespace tide {
namespace {

using Results = std::vector<LotteryResult>;

constexpr int kCardsPerDraw = 3;
constexpr int kGuideFragmentRows[] = {1007, 1051};

// A used-up count outranks the cooldown in the choice of tip. With a cooldown of 600, a draw is
// refused 599 seconds after the last one and allowed at 600.
bool IsAvailable(int count, int limit, int lastTime, int coolDown, std::string_view coolDownTip, bool isShowTips) {
    const bool isUsedUp = count >= limit;
    if (!isUsedUp && TimeUtil::GetNowUnixTimeSeconds() - lastTime >= coolDown) return true;
    if (isShowTips) UITools::ShowTips(isUsedUp ? "HireTimesInsufficient" : coolDownTip);
    return false;
}

void Deal(const CfgLotteryTable& row, ItemType kind, bool isNew, Results& results) {
    results.push_back({.cfgLotteryTable = &row, .isNew = isNew});
    RewardManager::Instance()->ClaimReward({kind, row.ItemType, row.ItemNum}, "");
}

/// A row whose item is neither a fragment nor a worker deals no card.
void Deal(const CfgLotteryTable& row, Results& results) {
    // The row's ItemType is an item id; the kind stands in that item's own ItemType. For a worker,
    // SubType is the worker id.
    const CfgItemTable& item = CfgItem::Get(row.ItemType);
    const auto kind = static_cast<ItemType>(item.ItemType);
    if (kind == ItemType::WorkerFragment) Deal(row, kind, false, results);
    // Ownership is looked up while the arguments are evaluated, so before the claim can add the
    // worker.
    if (kind == ItemType::Worker) Deal(row, kind, !GetData<DataWorker>()->GetWorker(item.SubType), results);
}

void Announce(const Results& results) {
    UIHireResult::Open(results);
    SendMessage(DataHire::LotteryResultEvent{.Results = results});
    SendMessage(TaskEvent::DrawCard{});
}

}  // namespace

TIDE_RECORD(DataHire, 17);

void DataHire::Members(SavedMembers& saved) {
    saved("LastADLotteryTime", LastADLotteryTime);
    saved("LastFreeLotteryTime", LastFreeLotteryTime);
    saved("ADLotteryCount", ADLotteryCount);
    saved("FreeLotteryCount", FreeLotteryCount);
    saved("LastDiamondLotteryTime", LastDiamondLotteryTime);
    saved("DiamondLotteryCount", DiamondLotteryCount);
    saved("TotalADAndDiamondLotteryCount", TotalADAndDiamondLotteryCount);
}

void DataHire::OnCreate() {
    // Covers a day change while the game was closed; the event covers one during play.
    InitTimes();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataHire::InitTimes);
}

void DataHire::InitTimes() {
    for (const Payment payment : {Payment::Video, Payment::Free, Payment::Diamonds}) {
        if (TimeUtil::IsCrossDaysBytimeSeconds(LastTimeOf(payment))) CountOf(payment) = 0;
    }
}

bool DataHire::CanFreeLottery(bool isShowTips) const {
    return IsAvailable(FreeLotteryCount, Constants().LotteryFreeNum, LastFreeLotteryTime, Constants().LotteryFreeCD,
                       "FreeadWorkerCdTips", isShowTips);
}

bool DataHire::CanADLottery(bool isShowTips) const {
    return IsAvailable(ADLotteryCount, Constants().LotteryAdNum, LastADLotteryTime, Constants().LotteryAdCD,
                       "adWorkerCdTips", isShowTips);
}

bool DataHire::CanCostLottery() const {
    return GetData<DataPlayer>()->Diamond >= Constants().LotteryNeedCurrencyNum;
}

void DataHire::FreeLottery() {
    if (CanFreeLottery(true)) DrawAndCount(Payment::Free);
}

void DataHire::ADLottery() {
    if (!CanADLottery(true)) return;
    // Drawing and counting wait for the reward, so a video without one uses up no try.
    const auto onVideoEnd = [this](bool rewarded) {
        if (rewarded) DrawAndCount(Payment::Video);
    };
    SDKManager::Instance()->PlayAd(Bind(this, onVideoEnd), "激励视频|广告招募");
}

void DataHire::CostDiamondLottery(bool isneededtips) {
    // The draw depends on the payment's own result, not on an earlier CanCostLottery.
    if (GetData<DataPlayer>()->CostDiamond(Constants().LotteryNeedCurrencyNum, "招募员工")) {
        DrawAndCount(Payment::Diamonds);
    } else if (isneededtips) {
        UITools::ShowTips("adDartDiamondInsufficient");
    }
}

void DataHire::DrawAndCount(Payment payment) {
    // DoLottery reads lotteryType for its report, so it is set first. The counters move after the
    // draw, since DoLottery itself adds 1 to the total to find the number of the current draw.
    lotteryType = payment;
    DoLottery(payment == Payment::Free ? LotteryPoolType::Free : LotteryPoolType::Cost);
    ++CountOf(payment);
    if (payment != Payment::Free) ++TotalADAndDiamondLotteryCount;
    LastTimeOf(payment) = TimeUtil::GetNowUnixTimeSeconds();
    SetDirty();
}

void DataHire::DoLottery(LotteryPoolType lotteryPoolType) {
    auto pool = CfgLottery::Where(&CfgLotteryTable::LotteryType, static_cast<int>(lotteryPoolType));
    const int period = Constants().FloorsLotteryNum;
    // With a period of 10 and 9 paid draws made, (9 + 1) % 10 is 0 and this draw is guaranteed. A
    // period of 0 turns the guarantee off and must not reach the modulo.
    const bool isGuaranteed =
        lotteryPoolType == LotteryPoolType::Cost && period != 0 && (TotalADAndDiamondLotteryCount + 1) % period == 0;

    Results results;
    for (int card = isGuaranteed ? 1 : 0; card < kCardsPerDraw; ++card)
        Deal(PickWeighted(pool, &CfgLotteryTable::Weights), results);
    if (isGuaranteed) {
        // The two ordinary cards are picked from the full pool, so rows without a floor weight may
        // go only now.
        std::erase_if(pool, [](const CfgLotteryTable* row) { return row->FloorsWeights <= 0; });
        Deal(PickWeighted(pool, &CfgLotteryTable::FloorsWeights), results);
    }

    std::string items;
    for (const LotteryResult& result : results)
        items += fmt::format("{}-{};", result.cfgLotteryTable->ItemType, result.cfgLotteryTable->ItemNum);
    MarlowSdkUtilsReporterCommon::marlow_game_Lottery(items, static_cast<int>(lotteryType), CountOf(lotteryType));
    Announce(results);
}

// Marks its three cards as new, fragments included, and passes their kinds directly instead of
// looking them up.
void DataHire::DoLotteryGuide() {
    Results results;
    Deal(CfgLottery::Get(Constants().FirstLotId), ItemType::Worker, true, results);
    for (const int rowId : kGuideFragmentRows) Deal(CfgLottery::Get(rowId), ItemType::WorkerFragment, true, results);
    Announce(results);
}

// Leaves the last draw times alone, so a running cooldown still holds; the diamond count and the
// paid total stay too.
void DataHire::ClearLotteryCount() {
    ADLotteryCount = 0;
    FreeLotteryCount = 0;
    SetDirty();
}

// Returns a reference so that callers can raise or zero the saved field itself.
int& DataHire::CountOf(Payment payment) {
    if (payment == Payment::Free) return FreeLotteryCount;
    return payment == Payment::Video ? ADLotteryCount : DiamondLotteryCount;
}

int& DataHire::LastTimeOf(Payment payment) {
    if (payment == Payment::Free) return LastFreeLotteryTime;
    return payment == Payment::Video ? LastADLotteryTime : LastDiamondLotteryTime;
}

}  // namespace tide
