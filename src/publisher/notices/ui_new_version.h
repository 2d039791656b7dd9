#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// Offers the newer version of the game that the remote configuration names. Confirming asks for the package;
/// cancelling leaves this version unoffered from now on.
class UINewVersion final : public CanvasWindow {
public:
    void OnCreate() override;

private:
    void OnConfirm();
    void OnCancel();
};

}  // namespace tide
