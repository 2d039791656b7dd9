#include "minigames/shake_tree/ui_shake_tree.h"

namespace tide {

TIDE_WINDOW(UIShakeTree);

}  // namespace tide
