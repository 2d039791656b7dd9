/*
 * Gives the chapter and level cells their shared price colours and exhibit button. An exhibit is
 * found in two steps, from the valuable item's row to the object it names, whose icon and
 * ownership are shown.
 */
#include "level/chapters/chapter_cell_looks.h"

#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "framework/util/game_log.h"
#include "hall/museum/data_exhibits.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/windows/window_class.h"

namespace tide {

Color PriceColour(std::int64_t price) {
    // Coins equal to the price count as enough.
    return GetData<DataPlayer>()->Coins < price ? Color{1, 0.23f, 0.19f, 1} : Color{0.976f, 0.847f, 0.196f, 1};
}

void ShowExhibit(int valuableItemId, Node& button, Image& icon, Node& ownedMark) {
    button.SetActive(valuableItemId != 0);
    if (valuableItemId == 0) return;
    const CfgValuableitemTable* item = CfgValuableitem::TryFind(valuableItemId);
    const CfgObjectTable* object = item ? CfgObject::TryFind(item->ObjectId) : nullptr;
    // Either row may be missing; the mark is cleared so that one from an earlier call does not
    // stay.
    if (!object) {
        GameLog::Error(Format("缺少展品{0}的配置", valuableItemId));
        ownedMark.SetActive(false);
        return;
    }
    ShowLateSprite(icon, kObjectIcons, object->Icon);
    ownedMark.SetActive(GetData<DataExhibits>()->HaveGetExhibits(item->ObjectId));
}

void OpenExhibitInfo(int valuableItemId) {
    const CfgValuableitemTable* item = CfgValuableitem::TryFind(valuableItemId);
    // Without a window class of that name, the click does nothing.
    if (item && WindowClass::Named("UIValueItemInfo")) UITools::OpenWindow("UIValueItemInfo", item);
}

}  // namespace tide
