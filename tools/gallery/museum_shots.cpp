#include <fmt/format.h>

#include "data/config/object_tables.h"
#include "gallery/shot.h"
#include "hall/museum/ui_exhibition_stand_detail.h"
#include "hall/museum/ui_exhibition_stand_wipe.h"
#include "hall/museum/ui_show_new_exhibits.h"
#include "hall/museum/ui_value_item_info.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// Three exhibits on show, the third stand dusty, coins waiting at the first.
void PrepareMuseum() {
    SaveAtLevel(3003)();
    std::string announced;
    for (int type = 100; type < 130; ++type)
        announced += fmt::format(R"({}"{}":1)", announced.empty() ? "" : ",", type);
    Preferences::SetString("STORAGE_DATA_PLAYER",
                           fmt::format(R"({{"Coins":2400,"Exp":800,"FunctionUnlockRecord":{{{}}}}})", announced));
    Preferences::SetString("STORAGE_DATA_Exhibits", R"({"exhibits":[1900014,1900024,1900034]})");
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                           R"("unlockedAreaID":[1,2,3],"loseEfficacyAreaID":[3],"exhitionStandCoins":{"1":5,"2":2}})");
}

void AtHome(Player& player) {
    StartGame(player);
    AwaitHome(player);
    player.WaitFor("UIExhibitionHall");
}

void Museum(Player& player) {
    AtHome(player);
    UITools::GetWindow<UIExhibitionHall>()->Page()->SetContentGuidePosAndScale({628.2f, -0.38f}, {0.8f, 0.8f, 1});
    player.Wait(3);
}

void Detail(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandDetail>(&CfgValuableitem::Get(1));
    player.Wait(1);
}

void DetailUnowned(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandDetail>(&CfgValuableitem::Get(5));
    player.Wait(1);
}

void Wipe(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandWipe>(&CfgValuableitem::Get(3));
    player.Wait(1);
}

void NewExhibit(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIShowNewExhibits>(&CfgObject::Get(1900034));
    player.Wait(1.5);
}

void ValueItem(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIValueItemInfo>(&CfgValuableitem::Get(2));
    player.Wait(1);
}

}  // namespace

GALLERY_SHOT("museum", Museum, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandDetail", Detail, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandDetail_unowned", DetailUnowned, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandWipe", Wipe, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIShowNewExhibits", NewExhibit, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIValueItemInfo", ValueItem, {.prepareSave = PrepareMuseum});

}  // namespace tide
