#include "ui/guide/guide_view.h"

#include "data/config/guide_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_ray_caster.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/spotlight.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/guide/tapping_hand.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

constexpr int kDark = 132;
constexpr int kSquareHole = 1;
// A flash moves by fixed steps in each frame.
constexpr float kFlashWidening = 300;
constexpr float circledesspeed = 10;
constexpr int alphadesspeed = 5;
// Round a target: the finger hangs this far below its centre, the hint bubble stands this far above its top, and the
// text box keeps this far from both and from the screen's edge.
constexpr float kHandReach = 250;
constexpr float kHintRoom = 100;
constexpr float kTextBoxGap = 24;

}  // namespace

TIDE_COMPONENT(GuideView);

bool GuideView::HasHole(const CfgTutorialsTable& step) {
    const auto trigger = static_cast<GuideTrigger>(step.TriggerType);
    return trigger != GuideTrigger::Wait && trigger != GuideTrigger::TapAnywhereWithoutTarget;
}

void GuideView::Show(const CfgTutorialsTable& step, Ref<Node> target, Callback<> place) {
    Hide();
    GetNode().SetActive(true);
    // One camera for the windows and the guide, so that their sorting orders decide what is in front.
    Require<Canvas>(GetNode())->SetCamera(WindowManager::Instance()->Root()->UICamera());
    SetBlocking(true);
    if (step.IsShowMask == 0 || step.IsShowMask == 1) m_restDarkness = step.IsShowMask * kDark;
    m_darknessAfterFlash = step.IsShowMask != 0 ? kDark : 0;
    ShowTextBox(step);
    if (HasHole(step)) {
        m_target = std::move(target);
        m_place = std::move(place);
        CopyTarget(step);
    }
    OnLateUpdate();
}

void GuideView::Hide() {
    if (m_copy) m_copy->SetActive(false);
    m_area->DestroyChildren();
    m_target = m_copy = nullptr;
    m_place = {};
    m_hole.reset();
    m_mask->ClearHole();
    m_flashDarkness = 0;
    m_flashWidening = 0;
    GetNode().SetActive(false);
}

void GuideView::SetBlocking(bool blocking) {
    Require<CanvasRayCaster>(GetNode())->SetEnabled(blocking);
}

void GuideView::Flash() {
    m_flashDarkness = kDark;
    m_flashWidening = kFlashWidening;
    m_restDarkness = m_darknessAfterFlash;
}

void GuideView::HideHand() {
    if (m_tappingHand) m_tappingHand->SetHandState(false);
}

void GuideView::Describe(Fields& fields) {
    fields("mask", m_mask);
    fields("display", m_display);
    fields("description", m_description);
    fields("tapToGoOn", m_tapToGoOn);
    fields("area", m_area);
}

void GuideView::OnLateUpdate() {
    FollowTarget();
    AdvanceFlash();
    if (m_hole) m_hole->CutInto(*m_mask, m_flashWidening);
    m_mask->SetAlpha(static_cast<float>(m_flashDarkness > 0 ? m_flashDarkness : m_restDarkness) / 255);
}

void GuideView::ShowTextBox(const CfgTutorialsTable& step) {
    m_textBoxHeight = step.PositionY / kDesignSize.y;
    const Vec2 height(0.5f, m_textBoxHeight);
    m_display->GetRect().SetAnchors(height, height);
    m_display->GetRect().SetAnchoredPosition(Vec2(0));
    m_display->SetActive(step.Display == 1);
    m_description->SetText(step.Description);
    const auto trigger = static_cast<GuideTrigger>(step.TriggerType);
    if (m_tapToGoOn) {
        m_tapToGoOn->SetActive(trigger == GuideTrigger::TapAnywhere ||
                               trigger == GuideTrigger::TapAnywhereWithoutTarget);
    }
}

void GuideView::CopyTarget(const CfgTutorialsTable& step) {
    if (step.GuidanceType == kSquareHole) {
        m_hole = std::make_unique<RectGuidanceController>();
    } else {
        m_hole = std::make_unique<CircleGuidanceController>();
    }
    m_target->SetActive(false);
    m_copy = m_target->Clone(m_area);
    m_copy->SetLayerOfTree(GuideLayer);
    // At its own scale the hand would shrink with a zoomed-out hall.
    m_copy->SetLocalScale(1);
    m_copy->SetLocalEuler(Vec3(0));
    m_copy->GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    m_copy->GetRect().SetPivot(Vec2(0.5f));
    m_copy->SetActive(true);
    m_tappingHand = m_copy->GetInTree<TappingHand>(Search::All);
    if (m_tappingHand) {
        m_tappingHand->InitTappingHand(step.GuidanceText, static_cast<GuideTrigger>(step.TriggerType),
                                       step.IsShowHand == 1);
    }
}

void GuideView::FollowTarget() {
    if (!m_target) return;
    m_place();
    if (!m_target) return;
    // The mask keeps the player from scrolling a list, so a card that the list carried away, or never showed, is
    // brought back for them. Other scroll views pan to their targets by themselves.
    if (const Ref<RecyclingList> list = m_target->GetInParents<RecyclingList>(); list && !list->IsDragging()) {
        list->BringIntoView(m_target->GetRect());
    }
    const Box2 box = ScreenBox(m_target->GetRect());
    m_hole->RefreshMask(box);
    const Box2 inArea{ScreenToLocal(*m_area, box.min), ScreenToLocal(*m_area, box.max)};
    m_copy->SetLocalPosition({inArea.Center(), 0});
    m_copy->GetRect().SetSize(inArea.Size());
    KeepTextBoxClear(inArea);
}

void GuideView::KeepTextBoxClear(const Box2& targetInArea) {
    // The area fills the canvas, as the text box's parent does, so both measure from the same centre.
    const Rect& area = m_area->GetRect();
    const float areaBottom = -area.Pivot().y * area.Height();
    const float areaTop = areaBottom + area.Height();
    const float rest = areaBottom + m_textBoxHeight * area.Height();
    const float half = m_display->GetRect().Height() / 2;
    const float busyBottom = targetInArea.Center().y - kHandReach;
    const float busyTop = targetInArea.max.y + kHintRoom;
    float centre = rest;
    if (rest - half < busyTop && rest + half > busyBottom) {
        const float below = busyBottom - kTextBoxGap - half;
        const float above = busyTop + kTextBoxGap + half;
        if (below - half >= areaBottom + kTextBoxGap) {
            centre = below;
        } else if (above + half <= areaTop - kTextBoxGap) {
            centre = above;
        }
    }
    m_display->GetRect().SetAnchoredPosition(Vec2(0, centre - rest));
}

void GuideView::AdvanceFlash() {
    if (m_flashWidening > 0) {
        m_flashWidening = std::max(m_flashWidening - circledesspeed, 0.0f);
    } else {
        m_flashDarkness = std::max(m_flashDarkness - alphadesspeed, 0);
    }
}

}  // namespace tide
