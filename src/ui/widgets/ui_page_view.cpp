/*
 * Each update either measures the pages anew, when their number has changed, or eases the content
 * towards the selected page. A drag suspends the easing, and its end picks the page to ease to.
 */
#include "ui/widgets/ui_page_view.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(UIPageView);

void UIPageView::SetInteractable(bool interactable) {
    m_interactable = interactable;
    View().SetAxes(interactable, false);
}

void UIPageView::MoveToIndex(int page) {
    // The inner max keeps the range valid with no pages. Until the pages are counted, every
    // request ends at 0.
    m_selectPage = std::clamp(page, 0, std::max(m_totalPage - 1, 0));
}

void UIPageView::OnEndDrag(const PointerEvent&) {
    m_isDrag = false;
    View().StopMoving();
    // With pages 1000 wide and page 1 selected, the target is -1000. Content left at -1400 gives
    // 400, over the limit of 300, so page 2 follows; at -1200 it eases back.
    const float dragged = TargetPosition() - View().Content().AnchoredPosition().x;
    if (std::abs(dragged) > m_pageWidth * m_limit) MoveToIndex(m_selectPage + (dragged >= 0 ? 1 : -1));
}

void UIPageView::Describe(Fields& fields) {
    fields("smooting", m_smooting);
    fields("limit", m_limit);
}

void UIPageView::OnUpdate() {
    Rect& content = View().Content();
    if (m_totalPage != content.GetNode().ChildCount()) {
        Reinitialise();
    } else if (!m_isDrag && m_totalPage >= 1) {
        content.SetAnchoredPosition(
            {Lerp(content.AnchoredPosition().x, TargetPosition(), Clock::Delta() * m_smooting), 0});
    }
}

void UIPageView::Reinitialise() {
    const Vec2 size = View().Viewport().Size();
    // The viewport has no size yet. `m_totalPage` stays unchanged, so the next update tries again.
    if (size.x == 0 || size.y == 0) return;
    const std::vector<Ref<Node>> pages = View().Content().GetNode().Children();
    for (const Ref<Node>& page : pages) {
        page->SetActive(true);
        page->GetRect().SetSize(size);
    }
    m_pageWidth = size.x;
    m_totalPage = static_cast<int>(pages.size());
    // Clamps the selection again, as its page may be gone.
    MoveToIndex(m_selectPage);
}

ScrollView& UIPageView::View() const {
    return *Require<ScrollView>(GetNode());
}

}  // namespace tide
