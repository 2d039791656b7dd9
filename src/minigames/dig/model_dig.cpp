/*
 * Registers two empty marker components, looked up by type in models.
 */
#include "minigames/dig/model_dig.h"

namespace tide {

TIDE_COMPONENT(ModelDig);
TIDE_COMPONENT(DigKeepStem);

}  // namespace tide
