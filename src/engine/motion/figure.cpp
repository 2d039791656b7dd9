#include "engine/motion/figure.h"

#include "engine/canvas/canvas.h"

namespace tide {

TIDE_COMPONENT(Figure);

void Figure::SetFlipped(bool flipped) {
    if (flipped != IsFlipped()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

bool Figure::IsSeen() const {
    // Only the nearest canvas with a reach, which is quick to ask, and the one that hides most figures.
    for (const Node* node = &GetNode(); node; node = node->ParentNode()) {
        for (const auto& component : node->Components()) {
            const Canvas* canvas = component->AsCanvas();
            if (canvas && canvas->HasReach()) return !canvas->IsOutOfReach();
        }
    }
    return true;
}

bool Figure::IsFlipped() const {
    return GetNode().LocalScale().x < 0;
}

}  // namespace tide
