#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "support/game.h"

namespace tide {
namespace {

constexpr int kPalmLevel = 2001;

/// Level 2001 replayed, with the player walked to its last room, where the mango tree stands.
void EnterTreeRoom(Player& player) {
    StartGame(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kPalmLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(1.5);
    player.TapWhenReady("UIMain/BtnUp");
    player.Wait(1.5);
}

void ShowPickTreeRoom(Player& player) {
    EnterTreeRoom(player);
}

void ShowPickTreeView(Player& player) {
    EnterTreeRoom(player);
    PickFromTreeManager::Instance()->TapTree(20161);
    player.Wait(1.5);
}

GALLERY_SHOT("pick_tree_room", ShowPickTreeRoom, {.prepareSave = SaveAtLevel(2002)});
GALLERY_SHOT("pick_tree_view", ShowPickTreeView, {.prepareSave = SaveAtLevel(2002)});

}  // namespace
}  // namespace tide
