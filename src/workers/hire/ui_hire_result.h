#pragma once

#include <vector>

#include "ui/windows/canvas_window.h"
#include "workers/hire/data_hire.h"

namespace tide {

/// Reveals the cards of one draw.
class UIHireResult final : public CanvasWindow {
public:
    static void Open(const std::vector<LotteryResult>& /*results*/) {}
};

}  // namespace tide
