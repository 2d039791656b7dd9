#include "minigames/blind_box/ui_open_blind_box.h"

namespace tide {

TIDE_WINDOW(UIOpenBlindBox);

}  // namespace tide
