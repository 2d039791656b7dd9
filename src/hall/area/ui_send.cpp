#include "hall/area/ui_send.h"

namespace tide {

TIDE_COMPONENT(UISend);

}  // namespace tide
