#include "workers/gather/ui_auto_gather_bottom.h"

namespace tide {

TIDE_WINDOW(UIAutoGatherBottom);

}  // namespace tide
