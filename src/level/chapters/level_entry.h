#pragma once

/// Entering a level from the home.
namespace tide::LevelHelper {

/// Pays the level's entry and starts it; without the energy, opens the energy window and stays. The row must exist.
void EnterLevel(int levelId);

}  // namespace tide::LevelHelper
