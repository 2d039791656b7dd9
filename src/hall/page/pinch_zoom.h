#pragma once

#include <vector>

#include "engine/canvas/scroll_view.h"

namespace tide {

class UIHallPage;

/// The hall page's scroll view, which also zooms: two fingers or the wheel scale the content about the point between
/// them while it covers the viewport. Guides and focus calls put the content at a position and scale by code. Until the
/// player has collected the first coins (guide `GetCash`) the hall can neither be panned nor zoomed by hand.
class PinchZoom final : public ScrollView {
public:
    static constexpr float kFocusScale = 1.3f;

    void SetBoothGuidePosition(Vec2 position) { SetBoothGuidePositionAndScale(position, Vec3(1)); }
    void SetBoothGuidePositionAndScale(Vec2 position, Vec3 scale);
    /// Brings the target to the middle of the screen, or `raise` (a share of the screen's height) above it, and zooms
    /// to 1.3, or less where a thing `fitWidth` wide (in the content's units) would not fit across the viewport then.
    void FocusTransform(Node& target, float raise = 0, float fitWidth = 0);

    float ZoomMin() const { return zoomMin; }
    float ZoomMax() const { return zoomMax; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// The wheel zooms, in the late update; it never pans.
    void OnWheel(const PointerEvent& /*event*/) override {}
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void Zoom();
    bool CanTouch() const;
    /// The place of a screen point within the content, as a pivot.
    Vec2 PivotAt(Vec2 screen) const;

    float zoomSpeedPinch = 0.0005f;
    float zoomSpeedMouseScrollWheel = 0.05f;
    float zoomMin = 0.421f;
    float zoomMax = 1.5f;
    int type = 1;
};

/// Snaps a scroll view to steps; in this hall it only tells the page when drags start and end.
class ScrollViewStep final : public Component, public DragHandler {
public:
    static constexpr float kDragThreshold = 200;

    Ref<UIHallPage> Page();
    int TargetIndex() const { return targetIndex; }
    bool IsStop() const { return !isDrag; }
    void SetSteps(std::vector<float> targetSteps, int defaultIndex);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    Ref<ScrollView> _scrollRect;
    std::vector<float> steps;
    Ref<UIHallPage> page;
    int targetIndex = 0;
    bool isDrag = false;
    bool isSetSteped = false;
    Vec2 beginDragPosition{0};
};

}  // namespace tide
