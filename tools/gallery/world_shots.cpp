#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "hall/museum/ui_get_exhibits_tips.h"
#include "level/game_world.h"
#include "level/popups/ui_object_description.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kPearlExhibit = 1900014;

/// A replay of a level of the first chapter, as the player walks into it.
void EnterLevel(Player& player, int levelId) {
    StartGame(player);
    WalkIntoLevel(player, levelId);
    player.Wait(2);
}

void ShowLevel(Player& player) {
    EnterLevel(player, 1004);
}

void ShowExhibitTip(Player& player) {
    EnterLevel(player, 1003);
    UITools::OpenWindow<UIGetExhibitsTips>(&CfgObject::Get(kPearlExhibit));
    player.Wait(1);
}

/// A find's description over the level, blurred as the description step of a pick-up blurs it.
void ShowDescription(Player& player) {
    EnterLevel(player, 1003);
    UIObjectDescription::Open(kPearlExhibit, true, true);
    FsmManager::Instance()->GameWorld()->StartDOF();
    player.Wait(1.5);
}

GALLERY_SHOT("world_description", ShowDescription, {.prepareSave = SaveAtLevel(1006)});
GALLERY_SHOT("world_level", ShowLevel, {.prepareSave = SaveAtLevel(1006)});
GALLERY_SHOT("world_exhibit_tip", ShowExhibitTip, {.prepareSave = SaveAtLevel(1006)});

}  // namespace
}  // namespace tide
