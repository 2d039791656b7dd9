/*
 * Casts the pointer's ray through each camera whose node has a running caster and appends the
 * colliders it meets.
 */
#include "engine/input/scene_ray_caster.h"

#include <algorithm>

#include "engine/canvas/canvas_component.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(SceneRayCaster);

void SceneRayCaster::CastAll(Vec2 screenPosition, std::vector<PointerHit>& hits) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The camera drawn last lies on top, so its hits go first.
    std::ranges::reverse(cameras);
    for (const Ref<Camera>& camera : cameras) {
        const SceneRayCaster* caster = RunningOn<SceneRayCaster>(camera->GetNode());
        if (!caster || camera->Target()) continue;
        // A layer must be in both masks: 0110 and 0011 leave 0010.
        const std::uint32_t layers = camera->Layers() & caster->m_layers.bits;
        for (const RayHit& hit : Physics::RaycastAll(camera->ScreenRay(screenPosition), camera->Far(), layers)) {
            if (!hit.node->IsDoomed()) hits.push_back({hit.node, hit.point});
        }
    }
}

void SceneRayCaster::Describe(Fields& fields) {
    fields("layers", m_layers);
}

}  // namespace tide
