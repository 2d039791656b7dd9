/*
 * Keeps a roster of the enabled paintables and hands out, for one camera or the overlay, those it
 * sees in painting order.
 */
#include "engine/render/paintable.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<Paintable>> g_paintables;

// Canvases of one plane must tie, whatever the rounding of their positions.
constexpr float kDepthStepsPerUnit = 100;

}  // namespace

std::vector<const Paintable*> Paintable::SeenBy(const Camera* camera) {
    struct Entry {
        std::pair<PaintOrder, int> key;
        const Paintable* paintable;
    };
    std::vector<Entry> entries;
    g_paintables->ForEach([&](const Paintable& paintable) {
        if (!paintable.IsSeenBy(camera)) return;
        // The overlay has no depth, so there only the paint order and the roster's order count.
        const float distance = camera ? camera->WorldToViewport(paintable.GetNode().Position()).z : 0;
        // Negated so that the far sort first: distances 5.001 and 5.002 both give -500 and tie,
        // while 5.02 gives -502 and is painted before them.
        entries.push_back({{paintable.GetPaintOrder(), ToInt(std::round(-distance * kDepthStepsPerUnit))}, &paintable});
    });
    std::ranges::stable_sort(entries, {}, &Entry::key);
    std::vector<const Paintable*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) sorted.push_back(entry.paintable);
    return sorted;
}

bool Paintable::IsSeenBy(const Camera* camera) const {
    return camera && camera->Shows(GetNode());
}

void Paintable::OnEnable() {
    g_paintables->Add(*this);
}

void Paintable::OnDisable() {
    g_paintables->Remove(*this);
}

}  // namespace tide
