#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// Unlocks the next chapter. Opened with that chapter's id.
class UIUnlockNextChapter final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
