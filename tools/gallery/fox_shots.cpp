/*
 * Takes the pictures of the fox event: its task list, puzzle, sign-up form and home entry.
 * FoxTasksUnderWay writes the task progress and opens the list, and the offer, rules and puzzle
 * scenes all go on from there. The progress lives in the player's data, which the windows share,
 * so it is changed before a window opens or the window is reopened afterwards.
 */
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "gallery/shot.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// Some tasks are under way, one is ready and one claimed.
void FoxTasksUnderWay(Player& player) {
    AwaitHome(player);
    // A reference, not a copy: the writes below must land in the player's own data.
    OrderedMap<int, int>& progress = GetData<DataPlayer>()->SpringActivityTaskInfo;
    progress[1] = 1250;
    progress[3] = 2;
    // Claimed is a special value in the same map as the counts, so a task's entry holds either its
    // progress or this mark.
    progress[4] = FoxActivityManager::kClaimed;
    // Sent after the writes, so that whatever listens for it sees the new progress.
    SendMessage(FoxActivityEvent::RefreshRedDot{});
    player.TapWhenReady("UIHome/BtnFoxActivity");
    player.Wait(0.8);
}

void FoxTasksOffer(Player& player) {
    FoxTasksUnderWay(player);
    player.Tap("UIFoxActivityGuoQingTaskList/TaskCell1Get");
    player.Wait(0.4);
}

void FoxTasksRules(Player& player) {
    FoxTasksUnderWay(player);
    player.Tap("UIFoxActivityGuoQingTaskList/BtnRules");
    player.Wait(0.4);
}

void FoxPuzzle(Player& player) {
    FoxTasksUnderWay(player);
    player.Tap("UIFoxActivityGuoQingTaskList/TaskCell2GoTo");
    player.Wait(0.8);
}

void FoxPuzzleTasks(Player& player) {
    FoxPuzzle(player);
    player.Tap("UIFoxActivityQixiPuzzle/BtnPuzzle");
    player.Wait(0.8);
}

void FoxPuzzleDone(Player& player) {
    FoxPuzzle(player);
    // Bound by reference so that the assignment changes the map. Only tasks that already have an
    // entry are marked, and none are added.
    for (auto& [task, progress] : GetData<DataPlayer>()->SpringActivityTaskInfo)
        progress = FoxActivityManager::kClaimed;
    UITools::CloseWindow("UIFoxActivityQixiPuzzle");
    // The step between closing and opening lets the old window go, so that the new one is built
    // from the claimed tasks.
    player.Step();
    UITools::OpenWindow("UIFoxActivityQixiPuzzle");
    player.Wait(0.8);
}

void FoxSignUp(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow("UIFoxActivitylottery");
    player.Wait(0.8);
    // Only the name is filled in, so the form is shown half done.
    player.Type("UIFoxActivitylottery/NameField", "林小满");
}

void FoxSignedUp(Player& player) {
    AwaitHome(player);
    // Stored before the window opens, so that it comes up in its submitted state.
    FoxActivityManager::Instance()->SetSubmittedInformation("林小满", "13800001234");
    UITools::OpenWindow("UIFoxActivitylottery");
    player.Wait(0.8);
}

void FoxEntry(Player& player) {
    AwaitHome(player);
    // One task is moved on and no window is opened: the picture is of the home screen's own entry
    // button.
    GetData<DataPlayer>()->SpringActivityTaskInfo[3] = 2;
    SendMessage(FoxActivityEvent::RefreshRedDot{});
    player.Wait(0.5);
}

}  // namespace

GALLERY_SHOT("UIFoxActivityGuoQingTaskList", FoxTasksUnderWay, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivityGuoQingTaskList_offer", FoxTasksOffer, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivityGuoQingTaskList_rules", FoxTasksRules, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivityQixiPuzzle", FoxPuzzle, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivityQixiPuzzle_done", FoxPuzzleDone, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivityQixiTaskList", FoxPuzzleTasks, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivitylottery", FoxSignUp, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIFoxActivitylottery_submitted", FoxSignedUp, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIHome_fox", FoxEntry, {.prepareSave = SaveAtLevel(2004)});

}  // namespace tide
