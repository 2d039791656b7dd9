#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The banners that tell of a thief in the hall.
class UIThiefTips final : public CanvasWindow {
public:
    static void Open() {}

    void RefreshForThiefComing() {}
    void RefreshForThiefSteal() {}
    void RefreshForThiefCaught() {}
    void RefreshForThiefLeave() {}
};

}  // namespace tide
