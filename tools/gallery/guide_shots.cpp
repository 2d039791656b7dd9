/*
 * Shows one guide step over a sample window, once with each of two hole shapes. ShowStep starts
 * the shell with a one-row tutorial table, puts up the window, then starts the guide on a named
 * node in it.
 */
#include "data/config/guide_tables.h"
#include "engine/scene/template.h"
#include "gallery/shot.h"
#include "platform/format.h"
#include "support/guide.h"
#include "support/shell.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

void ShowStep(Player& player, int holeShape, std::string_view marker) {
    StartShell(player, [holeShape] {
        // The shape fills {0}, the GuidanceType column: for 2 the row ends in "2,快点一下这里,1,1".
        SetRows<CfgTutorials>(
            Format("Id,GroupId,Display,PositionY,Description,GuidanceType,GuidanceText,IsShowHand,IsShowMask\n"
                   "10501,5,1,420,把捡来的海货摆上小摊，客人很快就会上门啦！,{0},快点一下这里,1,1",
                   holeShape));
    });
    const Ref<Node> window =
        LoadAsset<Template>("Samples/GuidedWindow")->Instantiate(WindowManager::Instance()->Root()->UIDesktop());
    // The window has to exist by now, because the guide's target is looked up among its
    // descendants.
    NewbieGuideManager::Instance()->Start2DNewbieGuide(NewbieGuideType::ExhibitGoods,
                                                       {.target = window->FindDescendant(marker)});
    AwaitGuideStep(player);
    player.Wait(0.2);
}

void ShowSquareStep(Player& player) {
    ShowStep(player, 1, "SellGuideArea");
}

void ShowRoundStep(Player& player) {
    ShowStep(player, 2, "CornerGuideArea");
}

}  // namespace

GALLERY_SHOT("guide_square", ShowSquareStep, {.scene = ""});
GALLERY_SHOT("guide_round", ShowRoundStep, {.scene = ""});

}  // namespace tide
