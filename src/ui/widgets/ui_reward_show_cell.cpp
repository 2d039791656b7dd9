/*
 * Fills a cell in one go from a find and a name that the caller supplies.
 */
#include "ui/widgets/ui_reward_show_cell.h"

#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "platform/format.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_COMPONENT(UIRewardShowCell);

void UIRewardShowCell::InitCell(const PackItemInfo& itemInfo, std::string name) {
    // The id must be one of the object table; only the icon is taken from its row.
    const std::string location = std::string(kObjectIcons) + CfgObject::Get(itemInfo.ObjectId).Icon;
    // The image keeps the sprite alive by itself.
    const ScopedAssetHandle handle = ResourceManager::Instance()->LoadAssetSync<Sprite>(location);
    // The load is synchronous, so the sprite is in place when InitCell returns, at the price of
    // waiting for it.
    m_icon->SetSprite(handle->AssetObject<Sprite>());
    m_num->SetText(ToText(itemInfo.ObjectNum));
    m_name->SetText(std::move(name));
}

void UIRewardShowCell::Describe(Fields& fields) {
    fields("icon", m_icon);
    fields("num", m_num);
    fields("nameText", m_name);
}

}  // namespace tide
