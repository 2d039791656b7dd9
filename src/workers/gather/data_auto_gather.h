#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/save/data_base.h"
#include "platform/ordered_map.h"

namespace tide {

struct CfgGoodslotteryTable;

/// One gathering run of a peddler through a chapter. Times are seconds.
struct AutoGatherTask {
    /// Since the start, not counting what videos skipped.
    int Elapsed() const;
    void Members(SavedMembers& saved);

    int StartTime = 0;
    int ChapterId = 0;
    /// The timed draws made so far, those of skipped time included.
    int AwardCount = 0;
    /// Object id to the count that is gathered and not yet collected.
    OrderedMap<int, int> Awards;
    /// How far into the run the extra item is offered.
    int RandomADTime = 0;
    bool hasPopupPanel = false;
    /// 0 for a run without an offer.
    int extraAwardItemId = 0;
    int extraAwardItemNum = 0;
    int WorkId = 0;
    /// The run's length.
    int AutoGoMountain = 0;
    /// The draws that the worker's skill adds have been made.
    bool AddExtend = false;
    int ReduceTimeByAd = 0;
};

/// The three saved slots of gathering runs. `AutoGatherManager` makes their draws, and windows go through it.
class DataAutoGather final : public DataBase {
public:
    static constexpr int kSlotCount = 3;
    using Slots = std::array<std::optional<AutoGatherTask>, kSlotCount>;

    struct AutoGatherTaskStart {
        int queueIndex = 0;
    };
    /// After every collection, and again when a video finishes the run.
    struct AutoGatherTaskFinished {
        int queueIndex = 0;
    };
    struct AutoGatherTaskGenAward {};

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_AutoGather"; }

    /// A run that is in the slot already stays.
    void StartAutoTask(int ChapterId, int queueIndex, int workId);
    /// Stores what is gathered, and frees the slot and the worker if the run has ended.
    void CollectAward(int queueIndex);
    /// Empties the slot and starts its video cool-down.
    void FinishAutoGatherImmediately(int queueIndex);
    /// Null when the chapter has no extra items.
    const CfgGoodslotteryTable* RandomExtraAward(int chapterId) const;

    bool IsGatherTaskFinished(const AutoGatherTask* task) const;
    int GetAutoGatherADTimeStame(int queueIndex) const { return autoGatherADTimeStamp.at(queueIndex); }
    const Slots& GetAutoGatherTasks() const { return autoGatherQueue; }
    /// Null for a free slot. Not to be kept: a collection may end the run.
    AutoGatherTask* GetAutoGatherTaskByIndex(int index);
    void Save() { SaveLocal(); }

private:
    void Members(SavedMembers& saved) override;

    Slots autoGatherQueue;
    std::array<int, kSlotCount> autoGatherADTimeStamp{};
};

}  // namespace tide
