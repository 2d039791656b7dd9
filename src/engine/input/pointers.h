#pragma once

#include "engine/core/maths.h"
#include "engine/input/pointer_handler.h"

/// Turns touches into events for the handlers under them. A handler may destroy, hide or open anything, and may throw.
namespace tide::Pointers {

/// Routes this frame's touches and wheel; the frame calls it.
void Route();

/// The press now held by that pointer will not end in a click.
void CancelClick(int pointer);

/// The node that would get a click that hit `node`: itself or its nearest ancestor with a click handler; else null.
Ref<Node> ClickTargetOf(Node& node);
/// Sends a click to that target, whatever covers it. False when there is none.
bool Click(Node& node, const PointerEvent& event = {});
/// Passes a click on to the first thing under it that is not `above` or inside it. False when nothing took it.
bool ClickBeneath(const Node& above, const PointerEvent& event);
/// Presses and releases at a screen position, at once and unseen by `Input`.
void Tap(Vec2 screenPosition);

}  // namespace tide::Pointers
