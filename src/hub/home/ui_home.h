#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The home hub.
class UIHome final : public CanvasWindow {
public:
    /// Flies coins to the counter, from `born` or else from the default origin.
    void PlayRewardAnim(int /*price*/, Ref<Node> /*born*/, bool /*countUp*/) {}
    /// Flies one find to the warehouse's button.
    void PlayGetAwardItem(int /*itemId*/, int /*count*/) {}
    void CheckOpenFoxActivity() {}
    void CheckGetNoGetRewards() {}
};

}  // namespace tide
