/*
 * Pictures a game begun with default options, four seconds after the level text appears.
 */
#include "gallery/shot.h"
#include "support/game.h"
namespace tide {
namespace {
void Fresh(Player& player) {
    StartGame(player);
    player.WaitFor("UIMain/LevelText");
    player.Wait(4);
}
GALLERY_SHOT("scratch_fresh", Fresh);
}  // namespace
}  // namespace tide
