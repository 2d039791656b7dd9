#pragma once

#include "engine/core/routine.h"
#include "framework/module/singleton_behaviour.h"

namespace tide {

class DataExhibitionHall;

/// Pays for time away. It marks the moment at which the game is paused or quits, and offers the coins once the home is
/// on screen again; whatever else wants to pop up on arrival comes after that offer.
class ExhibitionHallIncomeManager final : public SingletonBehaviour<ExhibitionHallIncomeManager> {
public:
    /// Once the records exist.
    void InitData();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void OnApplicationLost();
    void StartOfflineIncome();
    Routine CalculOfflineIncome();
    /// Uses up the mark, and tells whether the offer is now on screen.
    bool OfferOfflineIncome();
    void ClaimPlain(int coins);
    void ClaimDoubled(int coins);
    void StartFollowUps();

    Ref<DataExhibitionHall> dataExhibitionHall;
    RoutineHandle m_calculOfflineIncomeCor;
};

}  // namespace tide
