#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// Shows an exhibit just found. Opened with its object row, or none.
class UIShowNewExhibits final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
