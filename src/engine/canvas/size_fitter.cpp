/*
 * Sets the rect's length, along the axes switched on, to what the layout prefers for its node.
 */
#include "engine/canvas/size_fitter.h"

#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(SizeFitter);

void SizeFitter::Fit(Axis axis) {
    if (!Fits(axis)) return;
    const float length = Layout::PreferredLength(GetNode(), axis);
    // A negative length leaves the rect at its present size.
    if (length >= 0) GetRect().SetSizeAlong(axis, length);
}

void SizeFitter::Describe(Fields& fields) {
    fields("width", m_width);
    fields("height", m_height);
}

}  // namespace tide
