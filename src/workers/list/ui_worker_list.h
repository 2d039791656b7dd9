#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The owned workers.
class UIWorkerList final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
