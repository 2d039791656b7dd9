#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// Offers a gathering run's extra item for a video.
class UIAutoGatherAdAward final : public CanvasWindow {
public:
    struct Offer {
        int itemId = 0;
        int itemNum = 0;
        int chapterId = 0;
        int awardCount = 0;
        int workId = 0;
    };

    static void Open(const Offer& /*offer*/) {}
};

}  // namespace tide
