/*
 * Shows the sample beach scene by itself, after a short wait.
 */
#include "gallery/shot.h"

namespace tide {
namespace {

void WatchTheSea(Player& player) {
    player.Wait(1);
}

GALLERY_SHOT("beach", WatchTheSea, {.scene = "Scene/SampleBeach"});

}  // namespace
}  // namespace tide
