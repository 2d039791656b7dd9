#pragma once

#include "framework/module/module_singleton.h"

namespace tide {

/// Asks the game service once whether gift codes are on.
class ActivityManager final : public ModuleSingleton<ActivityManager> {
public:
    void OnCreate(const std::any& createParam) override;

    bool IsRedeemCodeOpen = true;
};

}  // namespace tide
