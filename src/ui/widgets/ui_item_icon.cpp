/*
 * Resolves an id to an icon, a name and a grade, then fills the cell with them. The SetData
 * overload with an id ends in the one with an icon, which ends in SetItemNum, so the count can
 * also be updated alone.
 */
#include "ui/widgets/ui_item_icon.h"

#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr Color kShortColor{0.957f, 0.352f, 0.117f};
constexpr Color kEnoughColor{0.8f, 0.899f, 0.443f};

}  // namespace

TIDE_COMPONENT(UIItemIcon);

std::string_view UIItemIcon::GetSpriteQualityBG(int quality) {
    // Any grade other than 2 or 3 gets the ordinary frame.
    return quality == 2 ? "item_rare02_Image" : quality == 3 ? "item_priceless02_Image" : "item_ordinary02_Image";
}

void UIItemIcon::SetData(int itemID, int itemNum, ItemType itemType, bool isCost) {
    const auto show = [&](const std::string& icon, const std::string& name, int quality) {
        if (m_txtName) m_txtName->SetText(name);
        // Must be set before the call below, since SetItemNum looks up the stock of a cost by it.
        m_itemID = itemID;
        SetData(icon, itemNum, quality, isCost);
    };
    if (itemType == ItemType::Object) {
        const CfgObjectTable& object = CfgObject::Get(itemID);
        // An object's size serves as its grade.
        show(object.Icon, object.Name, object.Size);
    } else {
        const CfgItemTable& item = CfgItem::Get(itemID);
        // Items all take grade 1, the ordinary frame.
        show(item.Icon, item.ItemName, 1);
    }
}

// Leaves `m_itemID` alone, so a cost shown this way is measured against the id set before.
void UIItemIcon::SetData(std::string_view icon, int num, int quality, bool isCost) {
    ShowLateSprite(*m_imgIcon, kObjectIcons, icon);
    m_imgQuality->SetSpriteName(GetSpriteQualityBG(quality));
    SetItemNum(num, isCost);
}

void UIItemIcon::SetItemNum(int num, bool isCost) {
    if (!isCost) {
        m_txtNum->SetText(ToText(num));
        // Resets the colour that a cost may have left on the text.
        m_txtNum->SetColor(kWhite);
        return;
    }
    const int stock = GetData<DataFishMarket>()->GetStoreItemNum(m_itemID);
    m_txtNum->SetText(Format("{0}/{1}", stock, num));
    // A stock equal to the cost is enough: "5/5" takes the second colour, "4/5" the first.
    m_txtNum->SetColor(stock < num ? kShortColor : kEnoughColor);
}

void UIItemIcon::Describe(Fields& fields) {
    fields("imgIcon", m_imgIcon);
    fields("txtNum", m_txtNum);
    fields("imgQuality", m_imgQuality);
    fields("txtName", m_txtName);
}

}  // namespace tide
