/*
 * Shares each drag between the surrounding scroll view and the receiver on the item's node. Inside
 * the list a drag starts as the scroll view's; once it is long enough, ChooseDirection decides
 * once who gets the rest. OnEndDrag clears that decision for the next drag.
 */
#include "ui/widgets/ui_draggable_scroll_view_item.h"

#include <stdexcept>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "platform/log.h"

namespace tide {

TIDE_COMPONENT(UIDraggableScrollViewItem);

void UIDraggableScrollViewItem::OnDragPossible(const PointerEvent& event) {
    if (m_isInScrollView && m_scrollView) m_scrollView->OnDragPossible(event);
}

void UIDraggableScrollViewItem::OnBeginDrag(const PointerEvent& event) {
    // Not `pressPosition`, which the events that a guide step makes up do not carry.
    m_beginDragScreenPoint = event.position - event.delta;
    // Outside the list the drag is the item's from the start. Inside, the direction is still open.
    m_hasDirection = m_draggingItem = !m_isInScrollView;
    if (m_draggingItem) {
        Receiver().OnBeginDrag(event);
    } else {
        m_scrollView->OnBeginDrag(event);
    }
}

void UIDraggableScrollViewItem::OnDrag(const PointerEvent& event) {
    if (!m_hasDirection) ChooseDirection(event);
    if (m_draggingItem) {
        Receiver().OnDrag(event);
    } else {
        m_scrollView->OnDrag(event);
    }
}

void UIDraggableScrollViewItem::OnEndDrag(const PointerEvent& event) {
    if (m_draggingItem) {
        Receiver().OnEndDrag(event);
    } else if (m_isInScrollView) {
        m_scrollView->OnEndDrag(event);
    }
    m_draggingItem = m_hasDirection = false;
}

void UIDraggableScrollViewItem::Describe(Fields& fields) {
    fields("threshold", m_dragDistThresholdForDir);
    fields("takeOutAngle", m_takeOutAngle);
}

void UIDraggableScrollViewItem::OnStart() {
    m_scrollView = GetNode().GetInParents<ScrollView>();
    const bool hasReceiver = GetNode().GetOrNull<IDraggableScrollViewItemEventReceiver>() != nullptr;
    if (hasReceiver && m_scrollView) return;
    Log::Error("UIDraggableScrollViewItem: {} not found!", hasReceiver ? "ScrollView" : "Event Receiver");
    SetEnabled(false);
}

void UIDraggableScrollViewItem::ChooseDirection(const PointerEvent& event) {
    const Vec2 offset = event.position - m_beginDragScreenPoint;
    // Too short to judge, so the next OnDrag tries again from the same starting point.
    if (glm::length(offset) <= m_dragDistThresholdForDir) return;
    m_hasDirection = true;
    // Compares the angle from straight down. At 35 degrees the cosine is about 0.82: an offset of
    // (30, -60) gives 0.89 and takes the item out, while (60, -30) gives 0.45 and scrolls.
    m_draggingItem = -glm::normalize(offset).y > std::cos(glm::radians(m_takeOutAngle));
    if (!m_draggingItem) return;
    Receiver().OnBeginDrag(event);
    // The scroll view had its OnBeginDrag, so it gets a matching end here; OnEndDrag will go to
    // the receiver alone.
    m_scrollView->OnEndDrag(event);
}

IDraggableScrollViewItemEventReceiver& UIDraggableScrollViewItem::Receiver() const {
    auto* receiver = GetNode().GetOrNull<IDraggableScrollViewItemEventReceiver>();
    // OnStart checked for a receiver, but it is looked up anew for each event and may have been
    // removed since.
    if (!receiver) throw std::logic_error("The item has lost its receiver");
    return *receiver;
}

}  // namespace tide
