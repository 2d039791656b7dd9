#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The collection book.
class UICollection final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
