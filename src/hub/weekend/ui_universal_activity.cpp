#include "hub/weekend/ui_universal_activity.h"

namespace tide {

TIDE_WINDOW(UIUniversalActivity);

}  // namespace tide
