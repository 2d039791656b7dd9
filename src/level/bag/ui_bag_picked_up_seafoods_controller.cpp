/*
 * Makes one card for each find and holds them until the component is destroyed. Init comes first:
 * it fills the scroll view, listens for finds that leave the bag and, during the first level's
 * guide, adds a drag step. In such a step the guide's callbacks are turned into pointer events for
 * the card's drag item, so a guided drag runs through the same handlers as a free one.
 */
#include "level/bag/ui_bag_picked_up_seafoods_controller.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "framework/util/game_log.h"
#include "level/bag/ui_seafood_item_container.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"

namespace tide {
namespace {

// The card's source holds the same step number and picks the next guide step by it, so the two
// must agree.
constexpr int kFirstDragStep = 10104;
constexpr float kFirstDragDelay = 1;

}  // namespace

TIDE_COMPONENT(UIBagPickedUpSeafoodsController);

void UIBagPickedUpSeafoodsController::Describe(Fields& fields) {
    fields("scrollView", m_scrollView);
    fields("dragGuideArea", m_dragGuideArea);
}

void UIBagPickedUpSeafoodsController::Init(const std::vector<PackItemInfo>& finds, const Node& cardTemplate) {
    GameLog::Log("UIBagPickedUpSeafoodsController Sync Init");
    const Ref<Node> content(&m_scrollView->Content().GetNode());
    for (const PackItemInfo& find : finds) {
        const Ref<Node> card = cardTemplate.Clone(content);
        card->SetName(Format("Card {0}", find.ObjectId));
        // Switched on explicitly, so the template itself can stay inactive.
        card->SetActive(true);
        const Ref<UISeafoodItemContainer> container = card->Get<UISeafoodItemContainer>();
        container->Init(*this, find);
        m_cards.push_back(container);
    }
    // Four cards leave the list fixed, and a fifth turns scrolling on along the first axis. The
    // second stays off.
    m_scrollView->SetAxes(static_cast<int>(m_cards.size()) > kCardsWithoutScrolling, false);
    m_events.AddListener(this, &UIBagPickedUpSeafoodsController::OnBackToContainer);

    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    if (guides && sequence && guides->IsDoingMyGuide(NewbieGuideType::FirstLevel) && sequence->GetNewbieGuideInfo()) {
        // At the first drag step the guide goes on with the second card, as CheckDragAnotherGuide
        // does; at another step it begins with the first.
        AddDragGuide(sequence->StepId() == kFirstDragStep ? 1 : 0);
    }
}

void UIBagPickedUpSeafoodsController::AddDragGuide(int cardIndex) {
    // A level with a single find has no card 1, so no second drag step is added.
    if (cardIndex >= static_cast<int>(m_cards.size())) return;
    const Ref<UISeafoodItemContainer> card = m_cards[static_cast<std::size_t>(cardIndex)];
    const Ref<UIDraggableScrollViewItem> item = card->DragItem();
    m_dragGuideArea->SetPosition(card->GetNode().Position());
    // Builds the event from the current pointer. The last position lives in a member because each
    // action below holds its own copy of this lambda. A press at (300, 800) has a delta of 0; a
    // move to (300, 760) then gives (0, -40).
    const auto event = [this](bool first) {
        PointerEvent made;
        made.position = Input::PointerPosition();
        made.delta = first ? Vec2(0) : made.position - m_guidePointer;
        m_guidePointer = made.position;
        return made;
    };
    NewbieGuideData step{
        .target = m_dragGuideArea,
        .beginAction = Bind(this,
                            [item, event] {
                                if (!item) return;
                                const PointerEvent press = event(true);
                                item->OnDragPossible(press);
                                item->OnBeginDrag(press);
                                item->OnDrag(press);
                            }),
        .onDragAction = Bind(this,
                             [item, event] {
                                 if (item) item->OnDrag(event(false));
                             }),
        .endDragAction = Bind(this,
                              [item, event] {
                                  if (item) item->OnEndDrag(event(false));
                              }),
        .conditionClass = card,
    };
    NewbieGuideManager::Instance()->Add2DNewbieGuide(NewbieGuideType::FirstLevel, std::move(step),
                                                     cardIndex == 0 ? kFirstDragDelay : 0);
}

void UIBagPickedUpSeafoodsController::SetInteractable(bool interactable) {
    const Ref<CanvasGroup> group = GetNode().GetOrAdd<CanvasGroup>();
    group->SetInteractable(interactable);
    group->SetTakesHits(interactable);
}

// A find is known by its id and count alone. Two cards out of the list with the same pair are
// interchangeable, and the return keeps one message from bringing both back.
void UIBagPickedUpSeafoodsController::OnBackToContainer(const BagEvent::BackToContainerEvent& message) {
    for (const Ref<UISeafoodItemContainer>& card : m_cards) {
        if (card && !card->InContainer() && card->ItemId() == message.ItemId && card->ItemNum() == message.ItemNum) {
            card->BackToContainer();
            return;
        }
    }
}

void UIBagPickedUpSeafoodsController::OnDestroy() {
    // Listening ends before the cards go, so a late message cannot reach them.
    m_events.RemoveAllListener();
    for (const Ref<UISeafoodItemContainer>& card : m_cards) {
        if (card) card->GetNode().Destroy();
    }
    m_cards.clear();
}

}  // namespace tide
