#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "framework/events/event_group.h"
#include "level/bag/bag_event.h"
#include "level/pack_item_info.h"

namespace tide {

class ScrollView;
class UISeafoodItemContainer;

/// The list of a level's finds above the bag, largest first, one card for each. It puts a card back when its find
/// falls out of the bag, and sets up the first level's guided drags.
class UIBagPickedUpSeafoodsController final : public Component {
public:
    /// The list scrolls only with more cards than fit.
    static constexpr int kCardsWithoutScrolling = 4;

    /// Sorts the finds as they are shown, and makes their cards from the template.
    void Init(std::vector<PackItemInfo>& finds, const Node& cardTemplate);
    const std::vector<Ref<UISeafoodItemContainer>>& Cards() const { return m_cards; }
    /// Adds the guide's drag step for the card at that index.
    void AddDragGuide(int cardIndex);
    /// Lets the cards be dragged, or not.
    void SetInteractable(bool interactable);

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;
    void OnBackToContainer(const BagEvent::BackToContainerEvent& message);

    Ref<ScrollView> m_scrollView;
    Ref<Node> m_dragGuideArea;
    std::vector<Ref<UISeafoodItemContainer>> m_cards;
    EventGroup m_events;
    Vec2 m_guidePointer{0};
};

}  // namespace tide
