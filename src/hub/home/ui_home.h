#pragma once

#include <vector>

#include "level/pack_item_info.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class CurrencyController;

/// The home hub.
class UIHome final : public CanvasWindow {
public:
    /// These two are null until the layout has loaded.
    Ref<CurrencyController> HomeCurrency() const;
    Ref<Node> DiamondCounter() const { return GetUIElement("Diamond"); }

    /// Flies coins to the counter, from `born` or else from the default origin.
    void PlayRewardAnim(int /*price*/, Ref<Node> /*born*/, bool /*countUp*/) {}
    void PlayDiamondRewardAnim(int /*price*/, Vec3 /*born*/, bool /*countUp*/) {}
    /// Flies one find to the warehouse's button.
    void PlayGetAwardItem(int /*itemId*/, int /*count*/) {}
    /// The same for all the finds of a level.
    void PlayGetAwardItems(const std::vector<PackItemInfo>& /*finds*/) {}
    void CheckFreeGameTipsGuide() {}
    void CheckOpenFoxActivity() {}
    void CheckGetNoGetRewards() {}
};

}  // namespace tide
