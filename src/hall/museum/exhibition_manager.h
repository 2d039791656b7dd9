#pragma once

#include <memory>
#include <vector>

#include "framework/module/module_singleton.h"

namespace tide {

class DataExhibitionHall;
enum class SkillEffectType;

/// A visitor of the museum, who pays once at one stand.
struct TouristNPC {
    int npcId = 0;
    int targetStand = 0;
};

/// Announces a new tourist.
struct TouristNPCCreat {
    std::shared_ptr<TouristNPC> touristNpc;
};

/// Runs the museum, whatever screen is shown: lets stands lapse until they are wiped, sends tourists to the good ones,
/// and sums the bonuses that their exhibits give the market.
class ExhibitionManager final : public ModuleSingleton<ExhibitionManager> {
public:
    /// The seconds between two of the curator's wipes.
    static constexpr float cleanWorkerCD = 100;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// Starts the lapse timer from 0 if another stand may lapse, and stops it otherwise.
    void CheckStartLoseEfficacyCD();
    /// Wipes a lapsed stand: by a video, or else by the curator.
    void TakeEffectExhibitionStand(int standId, bool isAD);
    float GetCurrentCleanWorkerCD() const { return currentCleanWorkerCD; }
    /// Whether a curator is posted.
    bool IsObtainCleanWorker() const { return obtainCleanWorker; }

    /// They come from the boot on, so a hall that opens later looks here for those whom it has not heard of.
    const std::vector<std::shared_ptr<TouristNPC>>& GetTouristNpcList() const { return m_touristNpcList; }
    /// Once the tourist has walked out. False when it was not there.
    bool RemoveTouristNPC(std::shared_ptr<TouristNPC> tourist);

    /// `param` is the goods type, for the effects that have one.
    float GetExhibitionBuffByType(SkillEffectType effectType, int param) const;
    float GetAllMoneyBuff(int goodsType) const;
    float GetAllEXPBuff(int goodsType) const;

private:
    void UpdateLapse();
    void UpdateTourists();
    void UpdateCurator();
    void CreateTourist();

    Ref<DataExhibitionHall> m_dataExhibitionHall;
    bool startLoseEfficacyCD = false;
    float currentLoseEfficacyTime = 0;
    float currentCreateInterval = 0;
    std::vector<std::shared_ptr<TouristNPC>> m_touristNpcList;
    int npcId = 0;
    float currentCleanWorkerCD = cleanWorkerCD;
    bool obtainCleanWorker = false;
};

}  // namespace tide
