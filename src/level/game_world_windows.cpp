#include <string_view>

#include "data/config/object_tables.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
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
    OpenProvided("UIMain");
}

void GameWorld::HudAfterPickUp() {}

void GameWorld::HudAfterMove() {
    m_needCheckDigGuide = false;
}

void GameWorld::OpenTagWindow() {}

void GameWorld::TagsSetObjects() {}

void GameWorld::TagsPicked(const EntityPickupObject& /*picked*/) {}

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
