#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The skins of the pincer and the home.
class UISelectSkin final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide
