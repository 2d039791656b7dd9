#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/canvas_component.h"

namespace tide {

struct FieldContext;

/// Room kept inside the edges of a group. Written as one number, as "horizontal vertical" or as "left top right
/// bottom".
struct Padding {
    /// Left and top.
    Vec2 before{0};
    /// Right and bottom.
    Vec2 after{0};

    float Along(Axis axis) const { return before[axis] + after[axis]; }
};

void ReadField(std::string_view text, Padding& padding, const FieldContext& context);

/// Where content gathers in a rect that has room to spare. Written as "center", "top", "bottom-left" and so on.
struct Gravity {
    /// Fractions of the spare room, from the top left.
    Vec2 share{0.5f};
};

void ReadField(std::string_view text, Gravity& gravity, const FieldContext& context);

/// Base of the components that place their node's active children, in order from the top left. It takes over the
/// children's anchors and positions, and leaves their pivots, scale and rotation alone.
class LayoutGroup : public CanvasComponent {
public:
    /// Whether a group on the node's parent would place it.
    static bool TakesPart(const Node& child);
    std::vector<Rect*> Members() const;

    /// Part of a rebuild; others call `Layout::RebuildNow`.
    virtual void Arrange(Axis axis) = 0;

    const Padding& GetPadding() const { return m_padding; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnResized() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }

    /// The group's length inside the padding.
    float Room(Axis axis) const;
    /// Where content of that length begins, from the left or the top.
    float StartOf(Axis axis, float length) const;
    static void Place(Rect& member, Axis axis, float start, float length);

private:
    Padding m_padding;
    Gravity m_align;
};

}  // namespace tide
