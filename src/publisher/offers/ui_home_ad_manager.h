#pragma once

#include "framework/module/module_singleton.h"
#include "publisher/offers/home_ad_counter.h"
#include "publisher/offers/home_ad_event.h"

namespace tide {

/// Decides by chance whether the home offers a video for coins, customers or diamonds: the needier the player, the
/// likelier. Each offer gets a chance when its button is made, and the coins get another whenever a wait has passed.
class UIHomeAdManager final : public ModuleSingleton<UIHomeAdManager> {
public:
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// Gives the offer its chance, if it is unlocked and not used up. A win sends `HomeAdShowEvent` before this
    /// returns.
    void IsShowAd(AdType type);

    static bool IsCoinUnlcck();
    static bool IsAddCustomerUnlock();
    static bool IsDiamondUnlock();
    static bool HasAddCoinCount() { return HomeAdCounter(AdType::AddCoin).HasLeft(); }
    static bool HasAddCustomerCount() { return HomeAdCounter(AdType::AddCustomer).HasLeft(); }
    static bool HasAddDiamondCount() { return HomeAdCounter(AdType::AddDiamond).HasLeft(); }

private:
    /// Also starts the wait again.
    void IsShowCoinAd();

    float m_waited = 0;
    float m_waitingPeriod = 120;
};

}  // namespace tide
