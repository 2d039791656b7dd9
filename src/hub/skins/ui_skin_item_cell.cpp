/*
 * Draws one entry of the skin window and reports taps on it. SetData may run many times on the
 * same cell as the list reuses it, so it sets every state both ways, and it keeps the entry for
 * Click to judge the tap by.
 */
#include "hub/skins/ui_skin_item_cell.h"

#include "data/config/event_tables.h"
#include "data/config/object_icons.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "hub/skins/data_skin.h"
#include "platform/date_time.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_COMPONENT(UISkinItemCell);

void UISkinItemCell::Describe(Fields& fields) {
    fields("itemContent", itemContent);
    fields("comingSoon", comingSoon);
    fields("imgGrid", imgGrid);
    fields("goSelect", goSelect);
    // The key "lock" differs from the member's name.
    fields("lock", lockNode);
    fields("icon", icon);
    fields("txtName", txtName);
    fields("txtDesc", txtDesc);
    fields("txtOutDate", txtOutDate);
    fields("imgBg", imgBg);
    fields("animator", animator);
}

// The click handler is added once here and not in SetData, where each reuse would add another. The
// background node must carry a Button.
void UISkinItemCell::OnStart() {
    Require<Button>(*imgBg)->clicked.Add(Bind(this, &UISkinItemCell::Click));
}

void UISkinItemCell::SetData(const Entry& entry, bool jump) {
    m_entry = entry;
    // An id of 0, or one without a table row, leaves row null and turns the cell into the
    // coming-soon one.
    const CfgDecorationTable* row = entry.skinId > 0 ? CfgDecoration::TryFind(entry.skinId) : nullptr;
    itemContent->SetActive(row != nullptr);
    comingSoon->SetActive(row == nullptr);
    if (!row) return;
    imgGrid->SetActive(entry.owned);
    goSelect->SetActive(entry.equipped);
    lockNode->SetActive(!entry.owned);
    ShowLateSprite(*icon, kObjectIcons, row->DecIcon);
    icon->SetColor(entry.owned ? kWhite : Color{0, 1, 1, 1});
    txtName->SetText(row->DecName);
    txtDesc->SetText(row->DecDes);
    // A skin without a stamp gives -1, which hides the date line. A limited skin has none until it
    // has been granted.
    const int outTime = GetData<DataSkin>()->GetSkinOutTime(entry.skinId);
    txtOutDate->GetNode().SetActive(outTime > 0);
    if (outTime > 0)
        txtOutDate->SetText(UITools::GetLanguage("Weekend_UsingTime",
                                                 DateTime::UnixEpoch().AddSeconds(outTime).ToText("yyyy/MM/dd HH:mm")));
    // One frame later, once the list has placed the cell.
    if (entry.equipped && jump) Tweens::After(this, 0, Bind(this, [this] { animator->Play("SkinItemJump"); }));
}

void UISkinItemCell::Click() {
    // The coming-soon cell, a locked skin and the worn skin all ignore the tap, so onEquip
    // receives only ids that may be put on.
    if (m_entry.skinId > 0 && m_entry.owned && !m_entry.equipped) onEquip(m_entry.skinId);
}

}  // namespace tide
