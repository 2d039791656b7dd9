#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class ScrollView;

/// Turns the horizontal scroll view on its node into pages, one for each child of the content. A long enough drag turns
/// the page; the view then eases onto it.
class UIPageView final : public Component, public DragHandler {
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    int Page() const { return m_selectPage; }
    void MoveLeft() { MoveToIndex(m_selectPage - 1); }
    void MoveRight() { MoveToIndex(m_selectPage + 1); }
    /// The page is clamped.
    void MoveToIndex(int page);

    void OnDrag(const PointerEvent&) override { m_isDrag = true; }
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void Reinitialise();
    ScrollView& View() const;
    float TargetPosition() const { return m_pageWidth * static_cast<float>(-m_selectPage); }

    bool m_interactable = true;
    float m_smooting = 5;
    /// The share of a page's width that a drag must exceed.
    float m_limit = 0.3f;
    int m_totalPage = 0;
    int m_selectPage = 0;
    float m_pageWidth = 0;
    bool m_isDrag = false;
};

}  // namespace tide
