#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The market floor and the museum. It stays open during a level, in the background.
class UIExhibitionHall final : public CanvasWindow {
public:
    void RunBackGround(bool /*inBackground*/) {}
    void CheckUnlockBoothGuide() {}
    void CheckUpgradeBoothGuide() {}
};

}  // namespace tide
