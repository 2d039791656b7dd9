/*
 * Fills the window from the valuable-item row it was opened with: icon and name come from the
 * object row that the item points to, the two descriptions from the item row itself.
 */
#include "hall/museum/ui_value_item_info.h"

#include "data/config/hall_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "hall/museum/data_exhibits.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIValueItemInfo);

void UIValueItemInfo::OnCreate() {
    OnClick("CloseBtn", &UIValueItemInfo::Close);
}

void UIValueItemInfo::OnRefresh() {
    // The opener must pass a row, since the pointer is read at once.
    const CfgValuableitemTable& row = *UserData<const CfgValuableitemTable*>();
    // Kept first, because SetCompeletState asks the save data about this id.
    m_objectId = row.ObjectId;
    const CfgObjectTable& object = CfgObject::Get(row.ObjectId);
    ShowLateSprite(*Find<Image>("ItemIcon"), kObjectIcons, object.Icon);
    Find<Text>("ItemName")->SetText(object.Name);
    Find<Text>("DescriptionLeft")->SetText(row.ItemDes1);
    Find<Text>("DescriptionRight")->SetText(row.ItemDes2);
    SetCompeletState();
}

void UIValueItemInfo::SetCompeletState() {
    Find("OwnExhibits")->SetActive(GetData<DataExhibits>()->HaveGetExhibits(m_objectId));
}

}  // namespace tide
