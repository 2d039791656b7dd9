/*
 * Replays one level and takes three pictures of it: the room, the digging game just opened, and a
 * stroke in progress. OpenDig does the shared work of entering the level and tapping the object
 * that starts the game, and ShowDigging adds a drag on top.
 */
#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "gallery/shot.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"

namespace tide {
namespace {

constexpr int kDigLevel = 2002;
constexpr int kPotatoPool = 20211;

/// Level 2002 replayed, and the sweet potato in its first room tapped.
void OpenDig(Player& player) {
    AwaitHome(player);
    // The level row is stored before the transition, so that it is already in place when the town
    // procedure starts.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kDigLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const Vec3 potato = world->GetSceneObjByEventPoolID(kPotatoPool)->Root()->Position();
    // The aim is 0.05 above the object's root, projected to the screen; the cast to Vec2 drops the
    // depth.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(potato + Vec3(0, 0.05f, 0))));
    player.WaitFor("UIDigGame/Back");
    player.Wait(1.2);
}

void ShowDigLevel(Player& player) {
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kDigLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(2);
}

void ShowDigStart(Player& player) {
    OpenDig(player);
}

void ShowDigging(Player& player) {
    OpenDig(player);
    const Vec2 screen = Camera::Main()->PixelSize();
    // Points are fractions of the screen size, so the stroke keeps its shape at any resolution. On
    // a 1000 by 2000 screen it starts at (500, 1980) and first moves to (500, 900).
    player.Press(Vec2(screen.x * 0.5f, screen.y * 0.99f));
    player.MoveTo(Vec2(screen.x * 0.5f, screen.y * 0.45f), 0.8);
    player.MoveTo(Vec2(screen.x * 0.3f, screen.y * 0.45f), 0.3);
    player.MoveTo(Vec2(screen.x * 0.3f, screen.y * 0.6f), 0.3);
    player.MoveTo(Vec2(screen.x * 0.7f, screen.y * 0.6f), 0.4);
    player.MoveTo(Vec2(screen.x * 0.7f, screen.y * 0.45f), 0.3);
    // The press is not released here, so the stroke is still under way when the function ends.
    player.Step(3);
}

GALLERY_SHOT("dig_level", ShowDigLevel, {.prepareSave = SaveAtLevel(2003)});
GALLERY_SHOT("dig_start", ShowDigStart, {.prepareSave = SaveAtLevel(2003)});
GALLERY_SHOT("dig_digging", ShowDigging, {.prepareSave = SaveAtLevel(2003)});

}  // namespace
}  // namespace tide
