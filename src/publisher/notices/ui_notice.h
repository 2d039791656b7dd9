#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The notice of the hall's board. Before the service has answered it says so in the game's own words.
class UINotice final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
