#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The workers' gathering runs.
class UIAutoGather final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
