#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "support/player.h"

namespace tide {

class GameWorld;

/// Whether the boot and the loading cover are over, and the home or a level has the screen.
bool IsUncovered();

/// Waits out the boot, the login and the loading cover, until the first procedure has the screen.
void StartGame(Player& player);

/// For `PlayerOptions::prepareSave`: a save past its first run, whose frontier is that level and whose guides are done.
std::function<void()> SaveAtLevel(int levelId);

/// For a save's "FunctionUnlockRecord": every feature announced already, so that no announcement covers what the
/// player goes to.
std::string EveryFeatureAnnounced();

/// A save in chapter 3, where the crab event is open, with so many crabs caught and entries left, the last made today.
std::function<void()> CrabSave(int caught, int freeLeft, int videoLeft, bool signedUp = false);

/// Waits until the loading cover has come and gone, and the game is in that procedure.
void AwaitProcedure(Player& player, std::string_view procedure);

/// Whether `AwaitHome` closes the fox event's task list, which opens by itself on the day's first home visit.
enum class FoxTasks { Dismiss, Keep };

/// Waits until the home has the screen, and taps away the announcements of the features that the save has reached,
/// the weekend event's pop-up, and the fox event's task list unless it is kept.
void AwaitHome(Player& player, FoxTasks foxTasks = FoxTasks::Dismiss);

/// Taps away the fox event's task list if it is open, and tells whether it was.
bool DismissFoxTasks(Player& player);

/// `AwaitHome`, then waits until the hall below it is shown.
void AwaitHall(Player& player);

/// Plays that level, as the level list would start it, and gives its world once it is the game's procedure.
Ref<GameWorld> WalkIntoLevel(Player& player, int levelId);

/// How many of that object the level's finds hold so far.
int FoundOf(const GameWorld& world, int objectId);

/// Some sound whose location ends so is playing, and can be heard.
bool Hears(std::string_view name);

}  // namespace tide
