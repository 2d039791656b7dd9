#include "engine/motion/figure.h"

namespace tide {

TIDE_COMPONENT(Figure);

void Figure::SetFlipped(bool flipped) {
    if (flipped != IsFlipped()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

bool Figure::IsFlipped() const {
    return GetNode().LocalScale().x < 0;
}

}  // namespace tide
