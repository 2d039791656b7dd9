/*
 * Instantiates a sample template, a crowd or a set of portraits, and has it pictured 0.9 seconds
 * later, without going through the home.
 */
#include "engine/scene/template.h"
#include "gallery/shot.h"

namespace tide {
namespace {

void ShowCrowd(Player& player) {
    LoadAsset<Template>("Samples/Crowd")->Instantiate();
    player.Wait(0.9);
}

void ShowPortraits(Player& player) {
    LoadAsset<Template>("Samples/Portraits")->Instantiate();
    player.Wait(0.9);
}

GALLERY_SHOT("people", ShowCrowd, {.scene = ""});
GALLERY_SHOT("portraits", ShowPortraits, {.scene = ""});

}  // namespace
}  // namespace tide
