#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// The rules of the energy that entering a level costs: a point comes back in each recovery period up to the maximum,
/// a video gives a fixed amount under a cool-down and a daily limit, and gifts may lift it above the maximum. Every
/// change is announced with `PlayerEvent::EnergyChange`.
class EnergyManager final : public ModuleSingleton<EnergyManager> {
public:
    /// Also grants what came back while the game was closed.
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    int GetEnergy() const;
    bool IsEnergyFull() const;
    /// Seconds for one point.
    int GetEnergyCD() const;
    int GetNextRecoverEnergySeconds() const;
    int GetEnergyFullNeedSecondes() const;

    /// False, changing nothing, when there is too little.
    bool CostEnergy(int energy);
    /// `updateRecoverTime` starts the recovery period anew.
    void AddEnergy(int energy, bool updateRecoverTime, std::string_view reason = {}, std::string_view subReason = {});

    int GetEnergiesPerVideo() const;
    /// 0 or less once the cool-down is over.
    int GetNextVideoSeconds() const;
    int GetLeftVideoCount() const;
    /// During the cool-down and after the daily limit nothing happens, and the callback is not called.
    void WatchVideoToGainEnergy(Callback<bool> callback, std::string_view description);

private:
    void ChangeEnergy(int change, bool restartClock);
    void OnVideoRewarded();
    void CheckRecoverEnergy();
    void CheckResetVideoCount();

    double m_lastTick = 0;
};

}  // namespace tide
