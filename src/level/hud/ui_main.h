#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The HUD of a level.
class UIMain final : public CanvasWindow {
public:
    /// The bubble that points a player without power at the exit.
    void ShowExitTips2(bool /*shown*/) {}
};

}  // namespace tide
