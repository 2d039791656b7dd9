#pragma once

#include <array>
#include <cstdint>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

/// Gives a node a rectangle that hangs in its parent's. The anchors are fractions of the parent's rectangle, from its
/// bottom left: where they coincide the size is fixed, where they differ the rect stretches with the parent. The pivot
/// is the fraction of the rect's own size at which the node lies.
class Rect final : public Component {
public:
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    /// Keeps the anchored position and the size delta, as does `SetPivot`.
    void SetAnchors(Vec2 min, Vec2 max);
    bool IsStretched() const { return m_anchorMin != m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rect is than the span between its anchors: its size, when it does not stretch.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSizeAlong(0, width); }
    void SetHeight(float height) { SetSizeAlong(1, height); }
    /// Axis 0 is x, 1 is y.
    void SetSizeAlong(int axis, float size);

    /// The bottom-left corner's distance from the lower anchor, and the top-right corner's from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The rectangle in the node's own space.
    Box2 LocalBox() const;
    /// Counts the changes to any rect's anchors, pivot or size and to the shape of any tree: while it stays the same,
    /// so does every rect's `LocalBox`, for a caller that keeps one.
    static std::uint64_t Reshapes();
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The point in the parent's space from which the anchored position counts.
    Vec2 AnchorPoint() const;

    void Describe(Fields& fields) override;

private:
    const Rect* ParentRect() const;
    Vec2 AnchorSpan() const;
    void Reshaped();

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{100};
    /// `AnchorPoint` as last worked out, with the count of rect and tree changes then: it reads the parent's rect, and
    /// those above it that stretch, and every step of a walker asks for it at each node on the way up.
    mutable Vec2 m_anchorPoint{0};
    mutable std::uint64_t m_anchorPointAt = 0;
};

}  // namespace tide
