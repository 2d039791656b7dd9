#include "engine/motion/animator.h"

namespace tide {

TIDE_COMPONENT(Animator);

}  // namespace tide
