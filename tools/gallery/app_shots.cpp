#include "gallery/shot.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/log_watch.h"

namespace tide {
namespace {

void Splash(Player& player) {
    player.Wait(0.8);
}

void Launch(Player& player) {
    player.WaitFor("Percent");
    player.Wait(2);
}

void AgePanel(Player& player) {
    player.TapWhenReady("AgeIcon");
    player.Wait(0.6);
}

void LoginFailed(Player& player) {
    player.WaitFor("LoginFail");
    TakeErrors("Login failed");
}

void Disconnected(Player& player) {
    player.WaitFor("@Disconnected", 90);
}

void Loading(Player& player) {
    player.WaitFor("UILoading");
    player.Wait(0.45);
}

}  // namespace

GALLERY_SHOT("splash", Splash);
GALLERY_SHOT("launch", Launch);
GALLERY_SHOT("launch_age", AgePanel);
GALLERY_SHOT("launch_login_failed", LoginFailed,
             {.beforeStart = [] { StandIn::SetFault(StandIn::Service::Login, StandIn::Fault::Fail); }});
// The hang is set on the SDK start, not on the login, and Disconnected passes WaitFor a limit of
// its own.
GALLERY_SHOT("launch_disconnected", Disconnected,
             {.beforeStart = [] { StandIn::SetFault(StandIn::Service::SdkStart, StandIn::Fault::Hang); }});
GALLERY_SHOT("UILoading", Loading);

}  // namespace tide
