#pragma once

#include <string_view>

#include "data/save/data_base.h"

namespace tide {

/// The saved energy for entering levels, with the stamps of its recovery and of the energy videos. Only
/// `EnergyManager` changes it.
class DataEnergy final : public DataBase {
public:
    /// Stands for a stamp while there is none.
    static constexpr int kNoTime = -1;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_ENERGY"; }

    void SetEnergy(int energy);
    void SetEnergyBeginRecoverTime(int time);
    void SetWatchVideoTime(int time);
    /// Saved with the next change of another member.
    void SetWatchedVideoCount(int count) { WatchedVideoCount = count; }

    /// Gifts and videos may lift it above the maximum.
    int Energy = 0;
    /// When the present period of recovery began.
    int BeginRecoverTime = kNoTime;
    int WatchVideoTime = kNoTime;
    /// Videos watched on the day of `WatchVideoTime`.
    int WatchedVideoCount = 0;

private:
    void Members(SavedMembers& saved) override;
    void OnFresh() override;
};

}  // namespace tide
