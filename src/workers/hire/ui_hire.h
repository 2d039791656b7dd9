#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The hire lottery.
class UIHire final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
