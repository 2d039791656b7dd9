/*
 * Only registers the component; `Canvas::Affect` reads whether it is running.
 */
#include "engine/canvas/canvas_ray_caster.h"

namespace tide {

TIDE_COMPONENT(CanvasRayCaster);

}  // namespace tide
