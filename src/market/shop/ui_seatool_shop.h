#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The shop of sea tools.
class UISeatoolShop final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
