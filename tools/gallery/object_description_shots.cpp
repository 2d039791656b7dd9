/*
 * Takes one picture of the object description popup, opened from code over a game started with a
 * level 2001 save.
 */
#include "gallery/shot.h"
#include "level/popups/ui_object_description.h"
#include "support/game.h"

namespace tide {
namespace {

constexpr int kOctopus = 1008174;

void DescribeOctopus(Player& player) {
    StartGame(player);
    UIObjectDescription::Open(kOctopus, true, false);
    player.Wait(1);
}

GALLERY_SHOT("object_description", DescribeOctopus, {.prepareSave = SaveAtLevel(2001)});

}  // namespace
}  // namespace tide
