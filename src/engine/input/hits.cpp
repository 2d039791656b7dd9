/*
 * Collects what lies under a screen position by listing the canvas nodes and letting the ray
 * casters append their hits behind them, unless the GUI covers the spot.
 */
#include "engine/input/hits.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_space.h"
#include "engine/gui/gui_pass.h"
#include "engine/input/scene_ray_caster.h"

namespace tide {
namespace {

std::vector<PointerHit> CanvasHitsAt(Vec2 screenPosition) {
    std::vector<PointerHit> hits;
    for (const Ref<Node>& node : Canvas::NodesAt(screenPosition)) {
        hits.push_back({node, ScreenToWorld(*node, screenPosition), true});
    }
    return hits;
}

}  // namespace

std::vector<PointerHit> HitsAt(Vec2 screenPosition) {
    if (GuiCovers(screenPosition)) return {};
    std::vector<PointerHit> hits = CanvasHitsAt(screenPosition);
    if (PlayArea().Contains(screenPosition)) SceneRayCaster::CastAll(screenPosition, hits);
    return hits;
}

PointerHit TopHitAt(Vec2 screenPosition) {
    if (GuiCovers(screenPosition)) return {};
    std::vector<PointerHit> hits = CanvasHitsAt(screenPosition);
    // A canvas hit would stay in front of whatever is cast, so rays are needed only when there is
    // none; the result matches the front of `HitsAt`.
    if (hits.empty() && PlayArea().Contains(screenPosition)) SceneRayCaster::CastAll(screenPosition, hits);
    return hits.empty() ? PointerHit{} : hits.front();
}

}  // namespace tide
