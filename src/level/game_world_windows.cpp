/*
 * Connects the world to the level's windows, so that the rest of the world needs no window types.
 * Some calls open a window and forget it, the HUD is looked up again for each use, and the tag
 * window is kept in uiTag from opening to closing.
 */
#include <string_view>
#include <utility>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "hall/museum/ui_get_exhibits_tips.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_all_clear.h"
#include "level/popups/ui_special_event_window.h"
#include "level/popups/ui_tags_with_3d_model.h"
#include "ui/ui_tools.h"

// The world's side of its windows: what it opens, and what it tells them.
namespace tide {

void GameWorld::OpenHud() {
    // The HUD gets a snapshot taken now, so tasks and bonus must be set up beforehand. Without a
    // level row it starts with no power.
    UITools::OpenWindow<UIMain>(UIMain::Setup{.sceneId = m_sceneId,
                                              .goodsCount = RoomHasItemNum(),
                                              .tasks = taskInfos,
                                              .hasBonusObject = hasBonusObject,
                                              .power = TabLevel ? TabLevel->PowerNum : 0,
                                              .world = this});
}

void GameWorld::HudAfterPickUp() {
    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    if (!hud) return;
    hud->CheckAddFirstLevelGuide();
    hud->CheckAddBtnUpGuide();
    hud->CheckAddSecondLevel();
}

void GameWorld::HudAfterMove() {
    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    if (!hud) return;
    hud->CheckAddSecondLevel();
    // The flag is cleared as it is read, so one request gives one check. With no HUD the return
    // above leaves it set for a later move.
    if (std::exchange(m_needCheckDigGuide, false)) hud->CheckStartDigGame();
}

void GameWorld::OpenTagWindow() {
    uiTag = UITools::OpenWindow<UITagsWith3DModel>();
}

void GameWorld::TagsSetObjects() {
    if (uiTag) uiTag->setSceneObjects(visibleObjects);
}

void GameWorld::TagsPicked(const EntityPickupObject& picked) {
    if (uiTag) uiTag->getPickUpObjects(picked);
}

void GameWorld::CloseTagWindow() {
    UITools::CloseWindow("UITagsWith3DModel");
    // Cleared so that later calls to TagsSetObjects and TagsPicked do nothing.
    uiTag = nullptr;
}

void GameWorld::OpenAllClear() {
    UITools::OpenWindow<UIAllClear>();
}

void GameWorld::OpenSpecialEvent(int specialEventId) {
    UISpecialEventWindow::Open(specialEventId);
}

void GameWorld::OpenExhibitTip(const CfgObjectTable& exhibit) {
    UITools::OpenWindow<UIGetExhibitsTips>(&exhibit);
}

}  // namespace tide
