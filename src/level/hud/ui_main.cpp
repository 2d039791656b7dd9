#include "level/hud/ui_main.h"

namespace tide {

TIDE_WINDOW(UIMain);

}  // namespace tide
