#include "hall/ui_exhibition_hall.h"

namespace tide {

TIDE_WINDOW(UIExhibitionHall, .WindowLayer = EWindowLayer::HUD, .FullScreen = true);

}  // namespace tide
