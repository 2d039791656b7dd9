/*
 * Stages the packing of the bag after a level. OpenBag fills in the hand-over that a finished
 * level would leave and switches to the packing procedure; PackSome builds on it, and Pack builds
 * on PackSome.
 */
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/render/camera.h"
#include "gallery/shot.h"
#include "level/bag/bag_manager.h"
#include "level/bag/ui_bag_finish.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void OpenBag(Player& player) {
    StartGame(player);
    // A reference to the manager's own hand-over, filled before the transition so that the packing
    // procedure finds it complete.
    BagHandOver& handOver = BagManager::GetObjectList();
    handOver.level = &CfgLevel::Get(1002);
    handOver.finds = {{1008014, 2}, {1008024, 1}, {1008034, 3}, {1008014, 1}, {1008044, 1}};
    handOver.isTaskOver = true;
    FsmManager::Instance()->Transition(Procedure::kPack);
    AwaitProcedure(player, Procedure::kPack);
    player.WaitFor("UIBag/BtnPack");
}

void PackSome(Player& player) {
    OpenBag(player);
    for (int i = 0; i < 2; ++i) {
        // The two drops land at x -0.5 and 0.5 in the world, projected to the screen because Drag
        // works there.
        const Vec3 into = Camera::Main()->WorldToScreen(Vec3(-0.5f + i, 0.4f, 0));
        player.Drag("SeafoodContent/Card 1008014", Vec2(into), 0.6);
        player.Wait(1.5);
    }
    player.Wait(1);
}

void Pack(Player& player) {
    PackSome(player);
    player.Tap("UIBag/BtnPack");
    player.Wait(0.6);
}

/// Nothing in the game opens it today; it is drawn so that it stays presentable.
void Finish(Player& player) {
    OpenBag(player);
    UITools::OpenWindow<UIBagFinish>(std::int64_t{120});
    player.Wait(0.6);
}

}  // namespace

GALLERY_SHOT("bag", OpenBag);
GALLERY_SHOT("bag_finish", Finish);
GALLERY_SHOT("bag_packed", Pack);
GALLERY_SHOT("bag_packing", PackSome);

}  // namespace tide
