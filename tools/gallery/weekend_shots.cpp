#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "hub/weekend/data_universal_activity.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// The event pops up by itself on the first home visit of a run, with entries left.
void Weekend(Player& player) {
    AwaitProcedure(player, "NodeMain");
    player.WaitFor("UIUniversalActivity/btnFreeEnter");
    player.Wait(0.8);
}

/// Halfway: two prizes waiting, one taken.
void WeekendHalfway(Player& player) {
    AwaitProcedure(player, "NodeMain");
    player.TapWhenReady("UIUniversalActivity/btnClose");
    AwaitHome(player);
    const Ref<DataUniversalActivity> record = GetData<DataUniversalActivity>();
    record->collectedNum = 26;
    record->rewardState = {DataUniversalActivity::kClaimed, 0, 0, 0};
    record->remainActivityTimes = {2, 0};
    player.Wait(0.3);
    player.TapWhenReady("UIHome/BtnUniversal");
    player.Wait(0.8);
}

void WeekendReward(Player& player) {
    WeekendHalfway(player);
    player.Tap("UIUniversalActivity/Line1/Reward");
    player.Wait(0.8);
}

/// A skin that is not won yet can be looked at.
void WeekendSkin(Player& player) {
    WeekendHalfway(player);
    player.Tap("UIUniversalActivity/Line3/Reward");
    player.Wait(0.8);
}

/// The event's first level, entered from its window.
void WeekendLevel(Player& player) {
    Weekend(player);
    player.Tap("UIUniversalActivity/btnFreeEnter");
    AwaitProcedure(player, "NodeTown");
    player.WaitFor("UIMain/BtnExit");
    player.Wait(2);
}

}  // namespace

GALLERY_SHOT("level_3301", WeekendLevel, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIUniversalActivity", Weekend, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIUniversalActivity_halfway", WeekendHalfway, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIUniversalReward", WeekendReward, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIUniversalActivity_preview", WeekendSkin, {.prepareSave = SaveAtLevel(3006)});

}  // namespace tide
