/*
 * Each time it is enabled, a routine waits a frame, then adds its own offset to the order of the
 * nearest running canvas above. Particles take the sum directly, other nodes with a rect through a
 * canvas of their own.
 */
#include "ui/touch/ui_particle_sorting.h"

#include "engine/canvas/canvas.h"
#include "engine/particles/particles.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(UIParticleSorting);

void UIParticleSorting::Describe(Fields& fields) {
    fields("order", m_order);
}

Routine UIParticleSorting::Sort() {
    // A window gets its depth only after its layout has woken.
    co_await NextFrame();
    const int order = m_order + BaseOrder();
    if (const Ref<Particles> particles = GetNode().Get<Particles>()) {
        particles->SetPaintOrder({.order = order});
    } else if (GetNode().RectOrNull()) {
        const Ref<Canvas> canvas = GetNode().GetOrAdd<Canvas>();
        canvas->SetOwnSorting(true);
        canvas->SetSortingOrder(order);
    }
}

int UIParticleSorting::BaseOrder() const {
    // The search starts at the parent: the node's own canvas may carry an order set by Sort, which
    // would count the offset twice.
    for (const Node* node = GetNode().ParentNode(); node; node = node->ParentNode()) {
        const Canvas* canvas = node->GetOrNull<Canvas>();
        if (canvas && canvas->IsRunning()) return canvas->SortingOrder();
    }
    return 0;
}

}  // namespace tide
