#include "minigames/shake_tree/shake_tree.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(ShakeTree);

void ShakeTree::Describe(Fields& fields) {
    fields("cameraPoint", m_cameraPoint);
}

}  // namespace tide
