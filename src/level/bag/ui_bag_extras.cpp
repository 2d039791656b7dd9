/*
 * Small scene components behind the bag window. The slot row clones its slots once, a frame after
 * it starts, then in its late updates matches their number and position to the list of cards. The
 * adapter works once, on awake, and turns the screen's shape into a height or a scale. The two
 * kinds of cell keep a coordinate and tint an image when their owner tells them to.
 */
#include "level/bag/ui_bag_extras.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/display.h"

namespace tide {

TIDE_ENUM(UIBagAdapter::AdaptType, "PositionY Scale");
TIDE_COMPONENT(UIBagPickedUpSeafoodsScrollViewFollower);
TIDE_COMPONENT(UIBagAdapter);
TIDE_COMPONENT(UIBagGridCell);
TIDE_COMPONENT(SeafoodEditCell);

// The slot row.

void UIBagPickedUpSeafoodsScrollViewFollower::Describe(Fields& fields) {
    fields("slotTemplate", m_slotTemplate);
    fields("followed", m_followed);
}

void UIBagPickedUpSeafoodsScrollViewFollower::OnStart() {
    StartRoutine(MakeSlots());
}

Routine UIBagPickedUpSeafoodsScrollViewFollower::MakeSlots() {
    // The cards are made when the window is, so they are all there a frame later.
    co_await NextFrame();
    m_followedChildren = m_followed->Content().GetNode().Children();
    // Three cards still give 5 slots, and eight give 8. The children are read just this once, so a
    // card added later gets no slot.
    const int count = std::max(static_cast<int>(m_followedChildren.size()), kLeastSlots);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> slot = m_slotTemplate->Clone(&GetNode());
        slot->SetName(fmt::format("Slot {}", i));
        m_slots.push_back(slot);
    }
    // Until this is set, OnLateUpdate leaves the row alone, as the children and slots are not
    // there yet.
    m_isInitialized = true;
}

void UIBagPickedUpSeafoodsScrollViewFollower::OnLateUpdate() {
    if (!m_isInitialized || !m_followed) return;
    int shown = 0;
    // A card dragged into the bag is inactive and does not count. With 7 cards and one taken out,
    // 6 slots stay; with 5 and one out, the minimum keeps all 5.
    for (const Ref<Node>& child : m_followedChildren) shown += child && child->IsActive() ? 1 : 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i]) m_slots[i]->SetActive(static_cast<int>(i) < std::max(kLeastSlots, shown));
    }
    GetNode().GetRect().SetAnchoredPosition(m_followed->Content().AnchoredPosition());
}

// The adapter.

void UIBagAdapter::Describe(Fields& fields) {
    fields("adaptType", m_adaptType);
    fields("min", m_min);
    fields("max", m_max);
}

// Linear between the two aspects. With a minimum of 0 and a maximum of 100, an aspect of 2 gives t
// = 0.5 and so 50, while 1.3333 gives t = -1 and so -100.
float UIBagAdapter::ValueFor(float aspect) const {
    const float t = (aspect - kStandardAspect) / (kMaxAspect - kStandardAspect);
    return m_min + t * (m_max - m_min);
}

void UIBagAdapter::OnAwake() {
    const Vec2 screen(Display::Size());
    if (screen.x <= 0) return;
    const float value = ValueFor(screen.y / screen.x);
    if (m_adaptType == AdaptType::Scale) {
        const Vec3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale(Vec3(value, value, scale.z));
    } else if (Rect* rect = GetNode().RectOrNull()) {
        rect->SetAnchoredPosition(Vec2(rect->AnchoredPosition().x, value));
    }
}

// The grid cells.

void UIBagGridCell::Describe(Fields& fields) {
    fields("image", m_image);
}

// The state is stored before the image is checked, so Empty() is right for a cell without one. A
// cell in PreTakenUp still counts as empty.
void UIBagGridCell::SetTakenUp(TakenUpState state) {
    if (state == m_state) return;
    m_state = state;
    if (!m_image) return;
    switch (state) {
        case TakenUpState::None: m_image->SetColor(kClear); break;
        case TakenUpState::PreTakenUp: m_image->SetColor(Color{0, 1, 0.8f, 0.2f}); break;
        case TakenUpState::TakenUp: m_image->SetColor(kBlack.WithAlpha(0.4f)); break;
    }
}

void SeafoodEditCell::Describe(Fields& fields) {
    fields("image", m_image);
    fields("inUse", InUse);
}

// InUse has to be set by now, because it decides here whether the image takes hits.
void SeafoodEditCell::Init(glm::ivec2 coord) {
    m_coord = coord;
    if (!m_image) m_image = GetNode().Get<Image>();
    if (m_image) m_image->SetTakesHits(InUse);
    Hide();
}

void SeafoodEditCell::Show(bool isForbid) {
    if (!InUse || !m_image) return;
    m_image->SetColor(isForbid ? kClear : Color{1, 0, 0, 0.2f});
}

void SeafoodEditCell::Hide() {
    if (m_image) m_image->SetColor(kClear);
}

}  // namespace tide
