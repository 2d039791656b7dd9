#include "level/camera/tool_for_water.h"

namespace tide {

TIDE_COMPONENT(ToolForWater);

}  // namespace tide
