/*
 * Shows sample templates from the interface kit on a canvas of their own, without starting the
 * game.
 */
#include "engine/scene/template.h"
#include "gallery/shot.h"

namespace tide {
namespace {

void ShowSamples(Player& player, std::initializer_list<const char*> locations) {
    const Ref<Node> canvas =
        Template::Parse("<Canvas><With.CanvasScaler/><With.CanvasRayCaster/></Canvas>")->Instantiate();
    // All samples share one canvas and are added in list order, so ShowPopup names the sheet first
    // and the popup after it.
    for (const char* location : locations) LoadAsset<Template>(location)->Instantiate(canvas);
    player.Wait(0.5);
}

void ShowSheet(Player& player) {
    ShowSamples(player, {"Samples/KitSheet"});
}

void ShowPopup(Player& player) {
    ShowSamples(player, {"Samples/KitSheet", "Samples/KitPopup"});
}

}  // namespace

GALLERY_SHOT("kit", ShowSheet, {.scene = ""});
GALLERY_SHOT("kit_popup", ShowPopup, {.scene = ""});

}  // namespace tide
