/*
 * Plays from the home screen to the crab event's windows and registers each stop as a gallery
 * shot. The steps are chained: ConfirmNumber runs SignUp, which runs CatchCrab, so a change to an
 * early step carries into every later one. Shots that share a function differ only in the CrabSave
 * arguments.
 */
#include <string>

#include "data/procedures/fsm_manager.h"
#include "gallery/shot.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void CatchCrab(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnCrab");
    player.WaitFor("UICatchCrab/btnClose");
    player.Wait(0.8);
}

void SignUp(Player& player) {
    CatchCrab(player);
    player.Tap("UICatchCrab/btnSubmit");
    player.WaitFor("UISendPhoneNumber/PhoneBg");
    player.Tap("UISendPhoneNumber/PhoneBg");
    player.Type("UISendPhoneNumber/PhoneBg", "13912345678");
    player.Wait(0.8);
}

void ConfirmNumber(Player& player) {
    SignUp(player);
    player.Tap("UISendPhoneNumber/btnConfirm");
    player.WaitFor("UIPhoneNumberConfirm/btnConfirm");
    player.Wait(0.8);
}

/// The event's first level, entered from its window.
void CrabLevel(Player& player) {
    CatchCrab(player);
    player.Tap("UICatchCrab/btnFreeEnter");
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(2);
}

}  // namespace

GALLERY_SHOT("crab_level", CrabLevel, {.prepareSave = CrabSave(12, 2, 1)});
GALLERY_SHOT("UICatchCrab", CatchCrab, {.prepareSave = CrabSave(12, 2, 1)});
GALLERY_SHOT("UICatchCrab_video", CatchCrab, {.prepareSave = CrabSave(20, 0, 1)});
GALLERY_SHOT("UICatchCrab_none", CatchCrab, {.prepareSave = CrabSave(26, 0, 0)});
GALLERY_SHOT("UICatchCrab_target", CatchCrab, {.prepareSave = CrabSave(31, 0, 0)});
// Same numbers as UICatchCrab_target with the last flag set to true, so the two pictures differ by
// that flag alone.
GALLERY_SHOT("UICatchCrab_signed", CatchCrab, {.prepareSave = CrabSave(31, 0, 0, true)});
// SignUp taps btnSubmit, so its save must be one where the window offers that button.
GALLERY_SHOT("UISendPhoneNumber", SignUp, {.prepareSave = CrabSave(31, 0, 0)});
GALLERY_SHOT("UIPhoneNumberConfirm", ConfirmNumber, {.prepareSave = CrabSave(31, 0, 0)});

}  // namespace tide
