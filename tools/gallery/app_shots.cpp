#include "gallery/shot.h"

namespace tide {
namespace {

void JustStart(Player& player) {
    player.Wait(0.5);
}

}  // namespace

GALLERY_SHOT("start", JustStart);

}  // namespace tide
