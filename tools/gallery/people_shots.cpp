#include "engine/scene/template.h"
#include "gallery/shot.h"

namespace tide {
namespace {

void ShowCrowd(Player& player) {
    LoadAsset<Template>("Samples/Crowd")->Instantiate();
    player.Wait(0.9);
}

GALLERY_SHOT("people", ShowCrowd, {.scene = ""});

}  // namespace
}  // namespace tide
