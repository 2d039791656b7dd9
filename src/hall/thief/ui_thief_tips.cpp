#include "hall/thief/ui_thief_tips.h"

namespace tide {

TIDE_WINDOW(UIThiefTips);

}  // namespace tide
