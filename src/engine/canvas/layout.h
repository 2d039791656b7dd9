#pragma once

#include "engine/canvas/canvas_component.h"

namespace tide {

class Node;

/// Sizes and places the rects that rows, columns, grids and size fitters look after. Changes only mark what they touch;
/// the marked trees are rebuilt once, near the end of the frame.
namespace Layout {

/// Marks the groups and fitters that depend on the node's size or content. Cheap when there are none.
void Invalidate(Node& node);
/// Lays out the node, the groups it is in and everything below it now, for code that must read the result at once.
void RebuildNow(Node& node);
/// Rebuilds what is marked; the frame calls it.
void RebuildMarked();

/// The length that the node's `LayoutItem`, or else its content (a text, a group), asks for; `kAnyLength` if neither.
float PreferredLength(const Node& node, Axis axis);

}  // namespace Layout
}  // namespace tide
