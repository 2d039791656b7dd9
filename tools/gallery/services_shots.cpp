#include "gallery/shot.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void Announcements(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnNotice");
    player.Wait(0.8);
}

void AnnouncementsSecond(Player& player) {
    Announcements(player);
    player.Tap(Target::Caption("欢迎登岛"));
    player.Wait(0.6);
}

void Notice(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow("UINotice");
    player.Wait(0.6);
}

void NewVersion(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow("UINewVersion");
    player.Wait(0.6);
}

}  // namespace

GALLERY_SHOT("UIAnnouncement", Announcements, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIAnnouncement_second", AnnouncementsSecond, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINotice", Notice, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINewVersion", NewVersion, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide
