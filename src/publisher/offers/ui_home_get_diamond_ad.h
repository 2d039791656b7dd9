#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The video offer of diamonds.
class UIHomeGetDiamondAd final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
