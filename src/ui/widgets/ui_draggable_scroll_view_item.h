#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class ScrollView;

/// For a component beside a `UIDraggableScrollViewItem`: it gets the drags that take the item out of its list.
class IDraggableScrollViewItemEventReceiver {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IDraggableScrollViewItemEventReceiver() = default;
};

/// An item of a scroll view that a downward drag takes out. A drag in any other direction scrolls the list.
class UIDraggableScrollViewItem final : public Component, public DragHandler {
public:
    bool IsDragingItem() const { return m_draggingItem; }
    /// While it is out, every drag is the item's.
    void OnMoveOutScrollView() { m_isInScrollView = false; }
    void OnMoveBackToScrollView() { m_isInScrollView = true; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ChooseDirection(const PointerEvent& event);
    IDraggableScrollViewItemEventReceiver& Receiver() const;

    /// In screen pixels.
    float m_dragDistThresholdForDir = 20;
    /// The most that a drag may miss straight down by, in degrees.
    float m_takeOutAngle = 35;
    Ref<ScrollView> m_scrollView;
    Vec2 m_beginDragScreenPoint{0};
    bool m_isInScrollView = true;
    bool m_hasDirection = false;
    bool m_draggingItem = false;
};

}  // namespace tide
