/*
 * Brings the whole game to a known place for a test, by tapping through a `Player` and polling
 * `FsmManager` and the open windows between frames. Saves are described as closures, which the
 * player runs once its host is up and before the scene opens. The waits build on each other:
 * `IsUncovered` is the base of `AwaitProcedure`, which `AwaitHome` and `WalkIntoLevel` use before
 * they touch anything else.
 */
#include "support/game.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/boot_steps.h"
#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "level/game_world.h"
#include "platform/audio_out.h"
#include "platform/preferences.h"
#include "support/guide.h"
#include "ui/loading/ui_loading.h"
#include "ui/ui_tools.h"

namespace tide {
// `Exists` comes first, so that `Instance` is not called while the boot has yet to create the
// manager.
bool IsUncovered() {
    return FsmManager::Exists() && (FsmManager::Instance()->IsInHome() || FsmManager::Instance()->IsInGame()) &&
           !UITools::GetWindow<UILoading>();
}

void StartGame(Player& player) {
    player.WaitUntil(IsUncovered, "the game to start");
}

// The chapter is the level's id without its last three digits: 3006 gives ChapterId 3 and LevelId
// 3006.
std::function<void()> SaveAtLevel(int levelId) {
    return [levelId] {
        Preferences::SetInt(Boot::kFirstRunKey, 1);
        Preferences::SetString("STORAGE_DATA_LEVEL",
                               fmt::format(R"({{"ChapterId":{},"LevelId":{}}})", levelId / 1000, levelId));
        MarkAllGuidesDone();
    };
}

// Builds `{"100":1,"101":1, ... ,"129":1}`, with a comma before each entry but the first.
std::string EveryFeatureAnnounced() {
    std::string announced;
    for (int type = 100; type < 130; ++type)
        announced += fmt::format(R"({}"{}":1)", announced.empty() ? "" : ",", type);
    return "{" + announced + "}";
}

std::function<void()> CrabSave(int caught, int freeLeft, int videoLeft, bool signedUp) {
    // Captures by value, since the closure runs long after the arguments are gone.
    return [=] {
        SaveAtLevel(3006)();
        // Read when the closure runs, after the player has set the wall clock, and not when the
        // test fills in its options.
        const int now = TimeUtil::GetNowUnixTimeSeconds();
        Preferences::SetString(
            "STORAGE_DATA_CatchCrab",
            fmt::format(R"({{"catchedCrab":{},"remainCatchedTimes":[{},{}],"isFinishedCatchedCrab":{},)"
                        R"("LastBuyTime":{},"maxLastBuyTime":{}}})",
                        caught, freeLeft, videoLeft, signedUp, now, now));
    };
}

void AwaitProcedure(Player& player, std::string_view procedure) {
    player.WaitUntil([&] { return IsUncovered() && FsmManager::Instance()->CurrentNodeName() == procedure; },
                     procedure);
}

bool DismissFoxTasks(Player& player) {
    if (!player.CanTap("UIFoxActivityGuoQingTaskList/CloseButton")) return false;
    player.TapWhenReady("UIFoxActivityGuoQingTaskList/CloseButton");
    // Without this wait the closing list could still be found by the caller's next look.
    player.WaitUntil([] { return !UITools::GetWindow("UIFoxActivityGuoQingTaskList"); }, "the fox tasks to close");
    return true;
}

// Returns after six polls in a row that find nothing to close. A dismissal sets `quiet` back to 0
// and its own pass then adds 0.25, so five more quiet polls must follow it.
void AwaitHome(Player& player, FoxTasks foxTasks) {
    AwaitProcedure(player, Procedure::kMain);
    // An announcement may follow another, after its icon has flown. One that a guide covers is left to the guide. The
    // weekend event's window pops up once in a run, when it has something to offer.
    for (double quiet = 0; quiet < 1.5;) {
        if (player.CanTap("UIFunctionUnlock/bg")) {
            player.TapWhenReady("UIFunctionUnlock/bg");
            quiet = 0;
        } else if (player.CanTap("UIUniversalActivity/btnClose")) {
            player.TapWhenReady("UIUniversalActivity/btnClose");
            quiet = 0;
        }
        // Stands outside the chain above, so the list is looked for in every pass. A kept list
        // does not hold up the quiet time.
        if (foxTasks == FoxTasks::Dismiss && DismissFoxTasks(player)) quiet = 0;
        player.Wait(0.25);
        quiet += 0.25;
    }
}

void AwaitHall(Player& player) {
    AwaitHome(player);
    player.WaitFor("UIExhibitionHall");
}

Ref<GameWorld> WalkIntoLevel(Player& player, int levelId) {
    // Chosen before the transition, so that the table is in place whenever the new procedure looks
    // for it.
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(levelId);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    // The world may still be initialising here; `PickEvery` waits for that itself.
    return FsmManager::Instance()->GameWorld();
}

int FoundOf(const GameWorld& world, int objectId) {
    int count = 0;
    // Adds up amounts, not entries: finds of 2 and 1 of the same object give 3.
    for (const PackItemInfo& find : world.GetPickItemInfos()) count += find.ObjectId == objectId ? find.ObjectNum : 0;
    return count;
}

bool Hears(std::string_view name) {
    return std::ranges::any_of(AudioOut::Playing(),
                               [&](const auto& sound) { return sound.name.ends_with(name) && sound.volume > 0; });
}

}  // namespace tide
