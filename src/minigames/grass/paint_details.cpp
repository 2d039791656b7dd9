/*
 * Applies TIDE_COMPONENT to PaintDetails, an empty component that overrides nothing.
 */
#include "minigames/grass/paint_details.h"

namespace tide {

TIDE_COMPONENT(PaintDetails);

}  // namespace tide
