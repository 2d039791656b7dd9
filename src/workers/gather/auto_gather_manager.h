#pragma once

#include "framework/module/module_singleton.h"

namespace tide {

class DataAutoGather;
struct AutoGatherTask;
struct CfgGoodslotteryTable;

/// Runs the peddlers' gathering runs: one draw of goods for each interval, which costs the worker energy. The draws
/// follow the wall clock, so a run goes on while the game is closed.
class AutoGatherManager final : public ModuleSingleton<AutoGatherManager> {
public:
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// `queue` counts from 1, unlike every `queueIndex`.
    bool IsQueueUnlock(int queue) const;
    /// The caller has posted the worker on the chapter's gathering block.
    void StartAutoGather(int chapterId, int queueIndex, int workId);
    /// Makes whatever draws are due first, so that freeing the slot loses none.
    void CollectAward(int queueIndex);
    /// A video's reward: skips part of the run or, when little is left, finishes it at a discount.
    void FinishAutoGatherImmediately(int queueIndex);

    /// Seconds; 0 for a free slot and once less than one interval is left.
    int GetLeftTime(int queueIndex) const;
    /// The seconds that a run would last if this worker started it now.
    int GetAutoGatherGoMountainByWorkId(int workId) const;
    /// The draws that the worker's skill adds to the run.
    int GetAutoGatherExtendGoodsCount(int queueIndex) const;
    void GenerateAwardGoodsByWorkSkill(int queueIndex);

private:
    /// Throws for a free slot.
    AutoGatherTask& Run(int queueIndex) const;
    void GenerateAward();
    void GenerateDueAward(int queueIndex);
    void GenerateAwardGoods(int index, int count);
    void GenerateRemainAward(int queueIndex);
    const CfgGoodslotteryTable* RandomAward(int chapterId) const;

    Ref<DataAutoGather> dataAutoGather;
    /// Seconds since the last tick; the first update ticks at once.
    float interval = 1;
};

}  // namespace tide
