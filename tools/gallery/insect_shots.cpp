/*
 * Replays a level, taps its beetle and takes two pictures of the timing game that opens: the
 * needle on its way, and the net after a good tap. ShowInsectCaught goes on from ShowInsectGame
 * and reads the game's own state to choose its moment, so the catch does not hang on a fixed
 * delay.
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
#include "minigames/insect/ui_qte_area_tap.h"
#include "minigames/insect/ui_qte_area_tap_cursor.h"
#include "minigames/insect/ui_qte_tap_area_item.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kCrabLevel = 1005;
constexpr int kBeetlePool = 60101;

/// Level 1005 replayed, with its beetle tapped and the needle on its way.
void ShowInsectGame(Player& player) {
    StartGame(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kCrabLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    const Ref<EntityPickupObject> beetle = FsmManager::Instance()->GameWorld()->GetSceneObjByEventPoolID(kBeetlePool);
    // Aims 0.08 above the beetle's root, projected to the screen.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(beetle->Root()->Position() + Vec3(0, 0.08f, 0))));
    player.WaitFor("UIQTEAreaTap/BtnTap");
    // The button can be there before the sweep starts, so the game's state is awaited as well.
    player.WaitUntil([] { return UITools::GetWindow<UIQTEAreaTap>()->State() == UIQTEAreaTap::GameState::Started; },
                     "the sweep to begin");
    player.Wait(0.8);
}

/// The moment after a tap inside the green: the net over the beetle.
void ShowInsectCaught(Player& player) {
    ShowInsectGame(player);
    const Ref<UIQTEAreaTap> game = UITools::GetWindow<UIQTEAreaTap>();
    // The condition is checked again and again, so the current area is fetched anew each time and
    // may be null. CompareTo gives 0 when the needle is inside the area, and it needs the
    // direction of travel as well as the position.
    player.WaitUntil(
        [&] {
            const Ref<UIQTETapAreaItem> area = game->GetCurrAreaItem();
            const UIQTEAreaTapCursor& cursor = *game->Cursor();
            return area && area->CompareTo(cursor._currPosPercent,
                                           cursor._moveDir == QTEAreaTap::CursorMoveDir::Right2Left) == 0;
        },
        "the needle in the green");
    // Tapped straight after the wait, while the needle is still in the area; a pause between the
    // two could turn the catch into a miss.
    player.Tap("UIQTEAreaTap/BtnTap");
    player.Wait(2.7);
}

GALLERY_SHOT("insect_game", ShowInsectGame, {.prepareSave = SaveAtLevel(1006)});
GALLERY_SHOT("insect_caught", ShowInsectCaught, {.prepareSave = SaveAtLevel(1006)});

}  // namespace
}  // namespace tide
