#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The crab-catching event.
class UICatchCrab final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
