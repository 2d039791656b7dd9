/*
 * Narrows the clip in the branch state to the screen box of its own rect, seen through that
 * state's camera.
 */
#include "engine/canvas/rect_mask.h"

#include "engine/canvas/branch_state.h"
#include "engine/canvas/canvas_space.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(RectMask);

void RectMask::Affect(BranchState& state) const {
    state.ClipTo(ScreenBox(GetRect().LocalBox(), GetNode().WorldMatrix(), state.camera));
}

}  // namespace tide
