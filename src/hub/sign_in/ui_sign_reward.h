#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The daily sign-in.
class UISignReward final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
