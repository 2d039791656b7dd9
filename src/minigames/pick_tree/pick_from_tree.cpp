#include "minigames/pick_tree/pick_from_tree.h"

namespace tide {

TIDE_COMPONENT(PickFromTree);

}  // namespace tide
