#pragma once

#include <optional>

#include "engine/canvas/canvas_component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"

namespace tide {

/// Lets the player drag, fling and wheel a content rect about inside that rect's parent, the viewport. The content may
/// be scaled, moved or resized by anyone; it is brought back within bounds in the late update. Content smaller than the
/// viewport rests where its pivot says. Clipping is a `RectMask`'s job.
class ScrollView : public CanvasComponent, public DragHandler, public WheelHandler {
public:
    /// The content moved in this frame, whoever moved it.
    Signal<> scrolled;
    /// The player began a drag or turned the wheel.
    Signal<> grabbed;

    /// Both throw when there is no content.
    Rect& Content() const;
    Rect& Viewport() const;

    void SetAxes(bool horizontal, bool vertical);
    bool Scrolls(Axis axis) const { return axis == kAxisX ? m_horizontal : m_vertical; }
    bool IsDragging() const { return m_dragPointer.has_value(); }
    /// In the viewport's units a second.
    Vec2 Velocity() const { return m_velocity; }
    void StopMoving() { m_velocity = {}; }

    /// How far the view is from the content's left or top edge, and the most that this can be.
    float Offset(Axis axis) const;
    float MaxOffset(Axis axis) const;
    /// Jumps there, within the bounds, and stops.
    void SetOffset(Axis axis, float offset);
    /// Sets the offset as a share of the most: 0 at the left or the top, 1 at the right or the bottom.
    void SetNormalizedPosition(Axis axis, float position);
    /// When `rect`, somewhere in the content, is not wholly inside the viewport, jumps to show it in the middle, as far
    /// as the bounds let, and stops.
    void BringIntoView(const Rect& rect);

    /// Every move that the view makes goes through here. An axis that does not scroll is left alone.
    virtual void SetContentAnchoredPosition(Vec2 position);

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

    bool HasContent() const { return bool(m_content); }
    void SetContent(Rect& content);

private:
    /// The content in the viewport's space, widened where it is the smaller.
    Box2 ContentBox() const;
    /// How far the content would lie beyond its bounds if it moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    Vec2 OnScrollingAxes(Vec2 vector) const;
    void MoveBy(Vec2 shift);
    void Coast(float seconds);

    Ref<Rect> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_elastic = true;
    bool m_inertia = true;
    float m_wheelStep = 120;

    std::optional<int> m_dragPointer;
    Vec2 m_draggedThisFrame{0};
    Vec2 m_velocity{0};
    Vec2 m_lastPosition{0};
};

}  // namespace tide
