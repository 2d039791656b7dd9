#include "minigames/insect/ui_qte_area_tap.h"

namespace tide {

TIDE_WINDOW(UIQTEAreaTap);

}  // namespace tide
