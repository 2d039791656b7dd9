/*
 * Pictures the two tree minigames, shaking and picking, inside a running level. The scenes choose
 * the level in DataRuntime, switch the state machine to the town procedure and walk to the tree
 * with the arrow buttons. The shaking scenes then tap the palm on screen and play on from its
 * start button, while the picking view is opened through its manager. Fixed waits cover the walks
 * between rooms, so the order of taps and waits matters.
 */
#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gallery/shot.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "minigames/shake_tree/fall_item.h"
#include "minigames/shake_tree/shake_tree.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {
namespace {

constexpr int kPalmLevel = 2001;

/// Level 2001 replayed, with the player walked to its last room, where the mango tree stands.
void EnterTreeRoom(Player& player) {
    AwaitHome(player);
    // The level table is set before the transition, so that the procedure being entered finds the
    // level it should load. The shots save at level 2002, which makes 2001 a replay.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kPalmLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    // The mask over the main window has to be gone before the arrows are tapped.
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(1.5);
    player.TapWhenReady("UIMain/BtnUp");
    player.Wait(1.5);
}

/// Level 2001 replayed, walked to the room above the start, where the coconut palm stands, and the palm tapped.
void OpenShakeTree(Player& player) {
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kPalmLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.TapWhenReady("UIMain/BtnUp");
    player.Wait(1.5);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    const Vec3 palm = world->GetSceneObjByEventPoolID(20151)->Root()->Position();
    // The palm has no button of its own, so its world position is projected to the screen. The
    // added 0.3 aims above the root, at the tree itself and not at its foot.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(palm + Vec3(0, 0.3f, 0))));
    player.WaitFor("UIShakeTree/StartShakeButton");
    player.Wait(0.6);
}

void ShowShakeTreeStart(Player& player) {
    OpenShakeTree(player);
}

void ShowShakeTreeFalling(Player& player) {
    OpenShakeTree(player);
    player.Tap("UIShakeTree/StartShakeButton");
    player.Wait(3.2);
}

void ShowShakeTreeResult(Player& player) {
    OpenShakeTree(player);
    player.Tap("UIShakeTree/StartShakeButton");
    // Catch whatever fruit comes down, as a quick player would.
    while (!ShakeTree::IsShakeFinish()) {
        player.Step(4);
        for (const Ref<Node>& top : Scene::AllTopNodes()) {
            for (const Ref<FallItem>& item : top->GetAllInTree<FallItem>()) {
                const Vec3 at = Camera::Main()->WorldToViewport(item->GetNode().Position());
                // Only collectable items well inside the view are tapped. One at viewport (0.5,
                // 0.75) is passed over until its height is under 0.7, while one at (0.5, 0.45) is
                // tapped at once.
                if (item->Kind() == FallItem::kCollect && at.y > 0.2f && at.y < 0.7f && at.x > 0.1f && at.x < 0.9f) {
                    player.Tap(Vec2(Camera::Main()->WorldToScreen(item->GetNode().Position())));
                    // Leaves only the innermost loop, so a pass makes at most one tap for each top
                    // node.
                    break;
                }
            }
        }
    }
    player.Wait(1);
}

/// Level 1003 on a save whose tree guide is still to come: the guide points at the palm.
void ShowTreeGuide(Player& player) {
    StartGame(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(1003);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(3);
}

void ShowPickTreeRoom(Player& player) {
    EnterTreeRoom(player);
}

void ShowPickTreeView(Player& player) {
    EnterTreeRoom(player);
    // Calls the manager directly, so no screen position has to be worked out as it is for the
    // palm.
    PickFromTreeManager::Instance()->TapTree(20161);
    player.Wait(1.5);
}

GALLERY_SHOT("shake_tree_start", ShowShakeTreeStart, {.prepareSave = SaveAtLevel(2002)});
GALLERY_SHOT("shake_tree_falling", ShowShakeTreeFalling, {.prepareSave = SaveAtLevel(2002)});
GALLERY_SHOT("shake_tree_result", ShowShakeTreeResult, {.prepareSave = SaveAtLevel(2002)});
GALLERY_SHOT("shake_tree_guide", ShowTreeGuide, {.prepareSave = [] {
                 SaveAtLevel(1004)();
                 // The guide's mark is cleared after SaveAtLevel, so that the zero is what the
                 // game reads.
                 Preferences::SetInt(NameOf(NewbieGuideType::ShakeTree), 0);
             }});
GALLERY_SHOT("pick_tree_room", ShowPickTreeRoom, {.prepareSave = SaveAtLevel(2002)});
GALLERY_SHOT("pick_tree_view", ShowPickTreeView, {.prepareSave = SaveAtLevel(2002)});

}  // namespace
}  // namespace tide
