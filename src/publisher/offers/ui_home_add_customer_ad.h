#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The video offer of customers.
class UIHomeAddCustomerAd final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
