/*
 * Loads the tables, then shows the video card and pictures it 1.3 seconds later.
 */
#include "gallery/shot.h"
#include "standin/video_card.h"
#include "support/tables.h"

namespace tide {
namespace {

void ShowVideo(Player& player) {
    LoadTables();
    VideoCard::Show();
    player.Wait(1.3);
}

}  // namespace

GALLERY_SHOT("video_card", ShowVideo, {.scene = ""});

}  // namespace tide
