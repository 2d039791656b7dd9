#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "support/game.h"
#include "workers/hire/ui_hire_result.h"

namespace tide {
namespace {

void Hire(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnRecuritment");
    player.Wait(0.6);
}

void HireCards(Player& player) {
    Hire(player);
    player.Tap("UIHire/BtnFreeHire");
    // Past any worker's presentation, to the three cards.
    for (int i = 0; i < 4; ++i) {
        player.Wait(0.6);
        if (player.CanTap("UIWorkerAward/BtnClose")) player.Tap("UIWorkerAward/BtnClose");
    }
    player.Wait(0.6);
}

void WorkerAward(Player& player) {
    AwaitHome(player);
    UIWorkerAward::Open(1012, true);
    player.Wait(0.8);
}

void WorkerAwardAgain(Player& player) {
    AwaitHome(player);
    UIWorkerAward::Open(1016, false);
    player.Wait(0.8);
}

}  // namespace

GALLERY_SHOT("UIHire", Hire, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHireResult", HireCards, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerAward", WorkerAward, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerAward_again", WorkerAwardAgain, {.prepareSave = SaveAtLevel(3006)});

}  // namespace tide
