/*
 * Stages the window of the giant clam, before and after its box is opened. Both shots reach it
 * through OpenClamWindow, which plays level 1006 from a save at 1007 and taps the clam in the
 * world.
 */
#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gallery/shot.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"

namespace tide {
namespace {

constexpr int kPoolLevel = 1006;
constexpr int kClamPool = 10690;

/// Level 1006 replayed, with its giant clam tapped and its window up.
void OpenClamWindow(Player& player) {
    StartGame(player);
    // Chosen before the transition, so that the town procedure starts with this level.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kPoolLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    // While the mask is shown the task list is still settling, so the tap on the clam waits for it
    // to go.
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const Ref<EntityPickupObject> clam = world->GetSceneObjByEventPoolID(kClamPool);
    // Aims 0.06 above the clam's root, then projects that point, since Tap takes a screen
    // position.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(clam->Root()->Position() + Vec3(0, 0.06f, 0))));
    player.WaitFor("UIOpenBlindBox/OpenBtn");
    player.Wait(1);
}

void ShowBlindBoxChoice(Player& player) {
    OpenClamWindow(player);
}

void ShowBlindBoxOpen(Player& player) {
    OpenClamWindow(player);
    player.Tap("UIOpenBlindBox/OpenBtn");
    player.Wait(0.8);
}

GALLERY_SHOT("blind_box_choice", ShowBlindBoxChoice, {.prepareSave = SaveAtLevel(1007)});
GALLERY_SHOT("blind_box_open", ShowBlindBoxOpen, {.prepareSave = SaveAtLevel(1007)});

}  // namespace
}  // namespace tide
