/*
 * Remembers the first suitable object that enters the plant's trigger box, for use when the plant
 * is cut.
 */
#include "minigames/grass/check_grass_shelter.h"

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(CheckGrassShelter);

bool CheckGrassShelter::Hides(Vec3 position) const {
    const Vec3 plant = GetNode().Position();
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 eye = camera->GetNode().Position();
        if (glm::distance(position, eye) > glm::distance(plant, eye)) return true;
    }
    // The box's own size, unscaled and without its centre offset, as the plant's footprint.
    const Vec3 half = (m_boxCollider ? m_boxCollider->Size() : Vec3(0)) * 0.5f;
    // Height is ignored and the edges are excluded: a plant at x 2 with a box 1 wide covers 1.5 to
    // 2.5. Without a box the range is empty, leaving only the camera test.
    return plant.x - half.x < position.x && position.x < plant.x + half.x && plant.z - half.z < position.z &&
           position.z < plant.z + half.z;
}

void CheckGrassShelter::OnTriggerEnter(Collider& other) {
    if (m_haveShelter || other.GetNode().Tag() != kHideableTag) return;
    if (!Hides(other.GetNode().Position())) return;
    // This flag outlives the object, so no second one is taken after the first is gone.
    m_haveShelter = true;
    m_sheleter = other.GetNode();
}

void CheckGrassShelter::Describe(Fields& fields) {
    fields("boxCollider", m_boxCollider);
}

void CheckGrassShelter::OnAwake() {
    m_haveShelter = false;
    m_sheleter = nullptr;
}

}  // namespace tide
