#pragma once

#include <functional>
#include <string_view>

#include "support/player.h"

namespace tide {

/// Waits out the boot, the login and the loading cover, until the first procedure has the screen.
void StartGame(Player& player);

/// For `PlayerOptions::prepareSave`: a save past its first run, whose frontier is that level and whose guides are done.
std::function<void()> SaveAtLevel(int levelId);

/// Waits until the loading cover has come and gone, and the game is in that procedure.
void AwaitProcedure(Player& player, std::string_view procedure);

/// Whether `AwaitHome` closes the fox event's task list, which opens by itself on the day's first home visit.
enum class FoxTasks { Dismiss, Keep };

/// Waits until the home has the screen, and taps away the announcements of the features that the save has reached,
/// the weekend event's pop-up, and the fox event's task list unless it is kept.
void AwaitHome(Player& player, FoxTasks foxTasks = FoxTasks::Dismiss);

/// Taps away the fox event's task list if it is open, and tells whether it was.
bool DismissFoxTasks(Player& player);

/// Some sound whose location ends so is playing, and can be heard.
bool Hears(std::string_view name);

}  // namespace tide
