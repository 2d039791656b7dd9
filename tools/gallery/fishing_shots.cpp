/*
 * Enters a level with a fishing pond and takes two pictures: the room as it is, and the fishing
 * game with its stick pulled. EnterPondRoom sets the level before the transition, then waits for
 * the mask to go.
 */
#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "gallery/shot.h"
#include "level/game_world.h"
#include "minigames/fishing/catch_fish_area.h"
#include "minigames/fishing/pool_manager.h"
#include "support/game.h"
#include "support/target.h"

namespace tide {
namespace {

constexpr int kCoralLevel = 2005;

void EnterPondRoom(Player& player) {
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kCoralLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.Wait(1);
}

void ShowFishingRoom(Player& player) {
    EnterPondRoom(player);
}

/// From above the pond, with the stick pulled up and the sight over the water.
void ShowFishingAim(Player& player) {
    EnterPondRoom(player);
    // The click goes straight to the first fishing area, so no screen position is needed, but the
    // scene must hold at least one area or front() has nothing to return.
    PoolManager::Instance()->CatchFishAreaInScene().front()->OnPointerClick(PointerEvent{});
    player.WaitFor("UICatchFish/Back");
    player.Wait(1.5);
    const Vec2 stick = Target("UICatchFish/CatchFishBtn").ReachablePoint();
    player.Press(stick);
    player.Step(2);
    // The drag is relative to the button: a stick at (200, 300) is pulled to (260, 440). It is not
    // released, so the sight stays out for the picture.
    player.MoveTo(stick + Vec2(60, 140), 0.3);
    player.Step(3);
}

GALLERY_SHOT("fishing_room", ShowFishingRoom, {.prepareSave = SaveAtLevel(2006)});
GALLERY_SHOT("fishing_aim", ShowFishingAim, {.prepareSave = SaveAtLevel(2006)});

}  // namespace
}  // namespace tide
