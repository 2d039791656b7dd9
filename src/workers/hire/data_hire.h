#pragma once

#include <string_view>
#include <vector>

#include "data/save/data_base.h"

namespace tide {

struct CfgLotteryTable;

/// The `LotteryType` of a pool's rows. Video and diamond draws use `Cost`.
enum class LotteryPoolType { Free = 1, Cost = 2 };

/// One card of a draw.
struct LotteryResult {
    const CfgLotteryTable* cfgLotteryTable = nullptr;
    /// The worker was not owned before.
    bool isNew = false;
};

/// The hire lottery and its saved counters. A draw deals three cards, is free, paid by a video or paid in diamonds, and
/// the last card of every n-th paid draw is guaranteed to be a good one.
class DataHire final : public DataBase {
public:
    struct LotteryResultEvent {
        std::vector<LotteryResult> Results;
    };

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_Hire"; }
    void OnCreate() override;

    bool CanFreeLottery(bool isShowTips) const;
    bool CanADLottery(bool isShowTips) const;
    bool CanCostLottery() const;

    /// These three check, draw and count.
    void FreeLottery();
    void ADLottery();
    void CostDiamondLottery(bool isneededtips);
    void DoLottery(LotteryPoolType lotteryPoolType);
    /// The guide's scripted draw, which moves no counter.
    void DoLotteryGuide();

    int GetTotalLotteryCount() const { return TotalADAndDiamondLotteryCount; }
    void ClearLotteryCount();
    /// Zeroes each count whose last draw belongs to an earlier day.
    void InitTimes();

    int LastADLotteryTime = 0;
    int LastFreeLotteryTime = 0;
    int ADLotteryCount = 0;
    int FreeLotteryCount = 0;
    int LastDiamondLotteryTime = 0;
    int DiamondLotteryCount = 0;
    /// Never reset: it decides which draws are guaranteed.
    int TotalADAndDiamondLotteryCount = 0;

private:
    /// How a draw is paid, as analytics is told.
    enum class Payment { Diamonds = 0, Video = 1, Free = 2 };

    void Members(SavedMembers& saved) override;
    void DrawAndCount(Payment payment);
    int& CountOf(Payment payment);
    int& LastTimeOf(Payment payment);

    Payment lotteryType = Payment::Diamonds;
};

}  // namespace tide
