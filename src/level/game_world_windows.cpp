#include <string_view>
#include <utility>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_tags_with_3d_model.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

// The world's side of its windows: what it opens, and what it tells them.
namespace tide {
namespace {

/// Opens a window that another feature provides, when the game has it.
void OpenProvided(std::string_view windowName, std::any userData = {}) {
    if (WindowClass::Named(windowName)) UITools::OpenWindow(windowName, std::move(userData));
}

}  // namespace

void GameWorld::OpenHud() {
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
    uiTag = nullptr;
}

void GameWorld::OpenAllClear() {
    OpenProvided("UIAllClear");
}

void GameWorld::OpenSpecialEvent(int specialEventId) {
    OpenProvided("UISpecialEventWindow", specialEventId);
}

void GameWorld::OpenExhibitTip(const CfgObjectTable& exhibit) {
    OpenProvided("UIGetExhibitsTips", &exhibit);
}

}  // namespace tide
