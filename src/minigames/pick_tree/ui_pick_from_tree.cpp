/*
 * Fills the power bar from the level each time the window is refreshed, with 0 when there is no
 * level or level row. Back hands the camera's return to the manager before closing the window;
 * closing alone would leave the view on.
 */
#include "minigames/pick_tree/ui_pick_from_tree.h"

#include "data/config/level_tables.h"
#include "level/game_world.h"
#include "minigames/frame/mini_game_entry.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"

namespace tide {

TIDE_WINDOW(UIPickFromTree);

void UIPickFromTree::OnCreate() {
    m_powerBar.Create(*this);
    OnClick("Back", &UIPickFromTree::OnClickBackButton);
}

void UIPickFromTree::OnRefresh() {
    gameWorld = UserData<Ref<GameWorld>>();
    const int powerNum = gameWorld && gameWorld->TabLevel ? gameWorld->TabLevel->PowerNum : 0;
    m_powerBar.InitContent(powerNum, MiniGame::StartPower());
}

void UIPickFromTree::OnClickBackButton() {
    PickFromTreeManager::Instance()->EndLookAtTree();
    UITools::CloseWindow<UIPickFromTree>();
}

}  // namespace tide
