/*
 * Runs one card of the list, from its look to its drag. Init fills the price tag, plate and
 * picture from the find and its table row. OnBeginDrag then makes the bag object, OnEndDrag takes
 * the card out of the list, and BackToContainer undoes both. Two fields carry this state:
 * m_inContainer, and m_dragObject, which holds the object standing in for the card.
 */
#include "level/bag/ui_seafood_item_container.h"

#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "level/bag/bag_manager.h"
#include "level/bag/entity_drag_object.h"
#include "level/bag/ui_bag.h"
#include "level/bag/ui_bag_picked_up_seafoods_controller.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {
namespace {

constexpr int kFirstDragStep = 10104;
constexpr int kSecondDragStep = 10105;

enum Grade { kPlain = 1, kRare = 2, kPriceless = 3 };

}  // namespace

TIDE_COMPONENT(UISeafoodItemPriceTag);
TIDE_COMPONENT(UISeafoodItemSizeFlag);
TIDE_COMPONENT(UISeafoodItemContainer);

void UISeafoodItemPriceTag::Describe(Fields& fields) {
    fields("count", m_count);
    fields("price", m_price);
}

void UISeafoodItemPriceTag::Show(int count, std::int64_t price) {
    m_count->SetText(Format("x{0}", count));
    m_price->SetText(Format("{0}", price));
}

void UISeafoodItemSizeFlag::Describe(Fields& fields) {
    fields("background", m_background);
    fields("tagImage", m_tag);
    fields("rareEffect", m_rareEffect);
    fields("pricelessEffect", m_pricelessEffect);
}

void UISeafoodItemSizeFlag::Show(int size) {
    const bool rare = size == kRare;
    const bool priceless = size == kPriceless;
    // Size 2 gives "item_quality2" and size 3 "item_quality3"; whatever else the table holds falls
    // back to the plain plate.
    ShowLateSprite(*m_background, "Sprites/", rare || priceless ? Format("item_quality{0}", size) : "item_quality1");
    m_tag->GetNode().SetActive(rare || priceless);
    if (rare) ShowLateSprite(*m_tag, "Sprites/", "hint_rare01_Image");
    if (priceless) ShowLateSprite(*m_tag, "Sprites/", "hint_priceless01_Image");
    m_rareEffect->SetActive(rare);
    m_pricelessEffect->SetActive(priceless);
}

void UISeafoodItemContainer::Describe(Fields& fields) {
    fields("priceTag", m_priceTag);
    fields("image", m_image);
    fields("sizeFlag", m_sizeFlag);
}

void UISeafoodItemContainer::Init(UIBagPickedUpSeafoodsController& list, const PackItemInfo& find) {
    m_list = &list;
    m_find = find;
    m_row = &CfgObject::Get(find.ObjectId);
    // The price is widened before the product is formed: 50000 times 50000 is 2500000000, more
    // than 32 signed bits hold.
    m_priceTag->Show(find.ObjectNum, std::int64_t{m_row->Price} * find.ObjectNum);
    m_sizeFlag->Show(m_row->Size);
    ShowLateSprite(*m_image, kObjectIcons, m_row->Icon);
    m_inContainer = true;
}

Ref<UIDraggableScrollViewItem> UISeafoodItemContainer::DragItem() const {
    return GetNode().Get<UIDraggableScrollViewItem>();
}

bool UISeafoodItemContainer::IsItemBeingDragged() const {
    const Ref<UIDraggableScrollViewItem> item = DragItem();
    return item && item->IsDragingItem();
}

void UISeafoodItemContainer::OnBeginDrag(const PointerEvent& event) {
    const Ref<UIBag> bag = UITools::GetWindow<UIBag>();
    const Ref<Camera> camera = Camera::Main();
    // A card makes one object at a time, and none once the bag is packed. A refused drag leaves
    // m_dragObject unset, which OnEndDrag relies on.
    if (!m_inContainer || m_dragObject || (bag && bag->IsPacked()) || !camera) return;
    const Vec3 point = camera->ScreenToWorld(Vec3(event.position, 0));
    m_dragObject = BagManager::CreateDragObject(m_find, point);
    m_dragObject->BeginDrag();
    // Just the picture is hidden. The node stays active and keeps its place in the list until
    // OnEndDrag.
    m_image->GetNode().SetActive(false);
}

void UISeafoodItemContainer::OnDrag(const PointerEvent&) {}

void UISeafoodItemContainer::OnEndDrag(const PointerEvent&) {
    // Ends here for a drag that was refused, or whose card BackToContainer has already put back.
    // Past this point the card leaves the list even if the object itself no longer exists.
    if (!m_dragObject.IsSet()) return;
    if (m_dragObject) m_dragObject->EndDrag();
    m_inContainer = false;
    GetNode().SetActive(false);
}

void UISeafoodItemContainer::BackToContainer() {
    // Must be cleared, or OnBeginDrag would refuse the next drag while the old object still
    // exists.
    m_dragObject = nullptr;
    GetNode().SetActive(true);
    m_image->GetNode().SetActive(true);
    m_inContainer = true;
}

void UISeafoodItemContainer::CheckDragAnotherGuide() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    // Without a sequence the step is 0, which matches neither drag step, so nothing is added.
    const int step = sequence ? sequence->StepId() : 0;
    if (step == kFirstDragStep && m_list) {
        m_list->AddDragGuide(1);
    } else if (step == kSecondDragStep) {
        if (const Ref<UIBag> bag = UITools::GetWindow<UIBag>()) bag->CheckAddBagEndGUide();
    }
}

void UISeafoodItemContainer::OnDestroy() {
    if (m_image) m_image->SetSprite(nullptr);
}

}  // namespace tide
