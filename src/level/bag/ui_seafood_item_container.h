#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "level/pack_item_info.h"
#include "ui/guide/newbie_guide_data.h"
#include "ui/widgets/ui_draggable_scroll_view_item.h"

namespace tide {

class EntityDragObject;
class Image;
class Text;
class UIBagPickedUpSeafoodsController;
struct CfgObjectTable;

/// The count and the worth of a card's find.
class UISeafoodItemPriceTag final : public Component {
public:
    void Show(int count, std::int64_t price);
    void Describe(Fields& fields) override;

private:
    Ref<Text> m_count;
    Ref<Text> m_price;
};

/// The plate of a card in the colour of the find's grade, with the rare or priceless tag and its glint.
class UISeafoodItemSizeFlag final : public Component {
public:
    void Show(int size);
    void Describe(Fields& fields) override;

private:
    Ref<Image> m_background;
    Ref<Image> m_tag;
    Ref<Node> m_rareEffect;
    Ref<Node> m_pricelessEffect;
};

/// One card in the list of finds. A downward drag takes it out of the list and makes the find's bag object under the
/// finger; the card stays away until the object falls out of the bag again. It is also what a guide's drag step
/// watches.
class UISeafoodItemContainer final : public Component,
                                     public IDraggableScrollViewItemEventReceiver,
                                     public GuideDragCondition {
public:
    void Init(UIBagPickedUpSeafoodsController& list, const PackItemInfo& find);
    int ItemId() const { return m_find.ObjectId; }
    int ItemNum() const { return m_find.ObjectNum; }
    bool InContainer() const { return m_inContainer; }
    /// The find has fallen out of the bag: the card shows in the list again.
    void BackToContainer();
    Ref<UIDraggableScrollViewItem> DragItem() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsItemBeingDragged() const override;
    bool HasItemLeftContainer() const override { return !m_inContainer; }
    void CheckNextDragStep() override { CheckDragAnotherGuide(); }
    /// After a drag step of the first level's guide: the second card's drag, or then the pack.
    void CheckDragAnotherGuide();

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;

    Ref<UISeafoodItemPriceTag> m_priceTag;
    Ref<Image> m_image;
    Ref<UISeafoodItemSizeFlag> m_sizeFlag;

    PackItemInfo m_find;
    const CfgObjectTable* m_row = nullptr;
    Ref<UIBagPickedUpSeafoodsController> m_list;
    Ref<EntityDragObject> m_dragObject;
    bool m_inContainer = true;
};

}  // namespace tide
