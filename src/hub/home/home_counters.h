#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace tide {

/// What the fly-ins need of the home window, which implements it: where its counters are, and a way to set the coins'.
class HomeCounters {
public:
    /// That of the home window, if it is open and has its currency bar. `owner` lives as long as they do.
    struct Found {
        Ref<Object> owner;
        HomeCounters* counters = nullptr;
    };
    static Found Find();

    virtual Vec3 GetCoinPos() const = 0;
    virtual Vec3 GetDiamondPos() const = 0;
    virtual void ShowCoins(std::int64_t coins) = 0;
    /// Shows the player's true coins, with no animation.
    virtual void RefreshCoin() = 0;
    virtual void PlayDiamondRewardAnim(int amount, Vec3 start) = 0;

protected:
    ~HomeCounters() = default;
};

}  // namespace tide
