#include "ui/guide/tapping_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_space.h"
#include "engine/motion/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"

namespace tide {
namespace {

/// In design units: from the marker to its hint, and from the hint to the edge of the screen.
constexpr float kHintGap = 36;
constexpr float kEdgeGap = 20;
/// How far the hand hangs below the middle of the marker, and how near the tail may come to a side of the hint.
constexpr float kHandLength = 200;
constexpr float kTailInset = 56;

std::string_view StateFor(GuideTrigger trigger) {
    switch (trigger) {
        case GuideTrigger::Dig: return "Dig";
        case GuideTrigger::Drag: return "Move";
        case GuideTrigger::Catch: return "CatchFish";
        default: return "Idel";
    }
}

}  // namespace

TIDE_COMPONENT(TappingHand);

void TappingHand::InitTappingHand(const std::string& hint, GuideTrigger trigger, bool showHand) {
    m_clickText->SetText(hint);
    m_clickTextRoot->SetActive(!hint.empty());
    SetHandState(showHand);
    m_handAnimator->Play(StateFor(trigger));
}

void TappingHand::SetHandState(bool shown) {
    m_handAnimator->GetNode().SetActive(shown);
}

void TappingHand::Describe(Fields& fields) {
    fields("hint", m_clickText);
    fields("hintBox", m_clickTextRoot);
    fields("hintTail", m_clickTextTail);
    fields("hand", m_handAnimator);
}

// The hint stands above the marker or, with no room there, under the hand, and moves sideways to stay on the screen.
void TappingHand::OnLateUpdate() {
    if (!m_clickTextRoot->IsActive()) return;
    const Vec2 half = m_clickTextRoot->GetRect().Size() * 0.5f;
    const Vec2 lowest = ScreenToLocal(GetNode(), PlayArea().min) + half + kEdgeGap;
    const Vec2 highest = ScreenToLocal(GetNode(), PlayArea().max) - half - kEdgeGap;
    const Box2 marker = GetNode().GetRect().LocalBox();
    const float above = marker.max.y + kHintGap + half.y;
    const float below = std::min(marker.min.y, -kHandLength) - kHintGap - half.y;
    const bool isAbove = above <= highest.y;
    const Vec2 position = glm::min(glm::max(Vec2(0, isAbove ? above : below), lowest), highest);
    m_clickTextRoot->SetLocalPosition({position, 0});

    const float tailRange = std::max(half.x - kTailInset, 0.0f);
    PointTail(std::clamp(-position.x, -tailRange, tailRange), isAbove);
}

void TappingHand::PointTail(float x, bool down) {
    const float side = down ? 1 : -1;
    const Vec2 anchor(0.5f, down ? 0 : 1);
    Rect& tail = m_clickTextTail->GetRect();
    const float overlap = std::abs(tail.AnchoredPosition().y);
    tail.SetAnchors(anchor, anchor);
    tail.SetAnchoredPosition({x, overlap * side});
    m_clickTextTail->SetLocalScale({1, side, 1});
}

}  // namespace tide
