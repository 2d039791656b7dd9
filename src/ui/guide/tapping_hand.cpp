#include "ui/guide/tapping_hand.h"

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
    fields("hand", m_handAnimator);
}

// The hint stands above the marker, moved as far as it takes to stay on the screen.
void TappingHand::OnLateUpdate() {
    if (!m_clickTextRoot->IsActive()) return;
    const Vec2 reach = m_clickTextRoot->GetRect().Size() * 0.5f + kEdgeGap;
    const Vec2 wanted(0, GetNode().GetRect().LocalBox().max.y + kHintGap + reach.y);
    const Vec2 lowest = ScreenToLocal(GetNode(), PlayArea().min) + reach;
    const Vec2 highest = ScreenToLocal(GetNode(), PlayArea().max) - reach;
    m_clickTextRoot->SetLocalPosition({glm::min(glm::max(wanted, lowest), highest), 0});
}

}  // namespace tide
