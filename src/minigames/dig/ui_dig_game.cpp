#include "minigames/dig/ui_dig_game.h"

namespace tide {

TIDE_WINDOW(UIDigGame);

}  // namespace tide
