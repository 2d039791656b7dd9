#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The chapters and their levels, to choose the next one to play.
class UISelectChapter final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
