/*
 * Keeps a node's layout wishes within their limits, and marks the layouts they affect when the
 * item is switched on or off.
 */
#include "engine/canvas/layout_item.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(LayoutItem);

float LayoutItem::Limited(Axis axis, float length) const {
    // The minimum is applied last and so wins over a smaller maximum: 500 with a maximum of 300
    // and a minimum of 400 gives 400.
    return std::max(m_max[axis] >= 0 ? std::min(length, m_max[axis]) : length, m_min[axis]);
}

void LayoutItem::Describe(Fields& fields) {
    fields("preferred", m_preferred);
    fields("min", m_min);
    fields("max", m_max);
    fields("grow", m_grow);
    fields("ignored", m_ignored);
}

void LayoutItem::InvalidateGroup() {
    InvalidateLayout();
    // An ignored item takes its node out of the parent's group, so marking from the node would
    // stop there; the parent is marked directly to close or open the gap.
    if (Node* parent = GetNode().ParentNode()) Layout::Invalidate(*parent);
}

}  // namespace tide
