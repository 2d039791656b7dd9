#include "level/bag/ui_bag.h"

namespace tide {

TIDE_WINDOW(UIBag);

}  // namespace tide
