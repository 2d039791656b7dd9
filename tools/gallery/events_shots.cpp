#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "hub/sign_in/data_sign_reward.h"
#include "support/game.h"

namespace tide {
namespace {

void SignIn(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/SignButton");
    player.Wait(0.8);
}

void SignInClaimed(Player& player) {
    SignIn(player);
    player.Tap("UISignReward/TDCDirectReceive");
    player.Wait(1.2);
}

void SignInNextDay(Player& player) {
    SignInClaimed(player);
    player.Tap("UISignReward/GotOk");
    player.Wait(1.6);
}

}  // namespace

GALLERY_SHOT("UISignReward", SignIn, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UISignReward_claimed", SignInClaimed, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UISignReward_tomorrow", SignInNextDay, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide
