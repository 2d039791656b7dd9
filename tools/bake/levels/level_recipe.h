#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/source.h"

namespace tide {

/// One object that a spawn point may draw, as the recipe names it: an object id or an icon name.
struct RecipeCandidate {
    std::string object;
    int weight = 1;
};

/// Where a point lies in its room: metres to the right of the room's middle, and metres ahead of the camera.
struct RoomSpot {
    float right = 0;
    float ahead = 0;
};

/// A line `pin` (one point) or `scatter` (several), which become spawn points with a pool each.
struct RecipePoints {
    Place place;
    bool scattered = false;
    int count = 1;
    std::vector<RecipeCandidate> candidates;
    std::optional<std::pair<int, int>> room;  ///< The start room unless given.
    std::optional<RoomSpot> spot;             ///< Drawn from the seed unless given.
    int pool = 0;                             ///< Numbered from the level's id unless given.
    int num = 1;
    int specialEvent = 0;
    int belong = 0;             ///< The pool of the tree or box that the point hangs on or lies in.
    float up = 0;               ///< Metres above the ground, for what hangs in a tree.
    int chance = 100;           ///< Percent of levels in which what lies in a box is there.
    std::optional<float> turn;  ///< Degrees about y; drawn from the seed unless given.
    bool grass = false;
    bool firstVisit = true;  ///< Spawns on the first visit of the level.
    bool laterVisits = true;
};

/// A line `water`: a fishing water at the back of a room, whose fish come from the `Fishing` rows of the level's
/// scene with that `PoolId`.
struct RecipeWater {
    Place place;
    int areaId = 0;
    int roomX = 0;
    int roomY = 0;
};

/// A level as its author writes it (docs/content.md, "Levels"). The baker lays it out into scene, spawn and pool rows.
struct LevelRecipe {
    Place place;
    int id = 0;
    std::string theme;
    Place themePlace;
    int columns = 1;
    int rows = 1;
    int startX = 0;
    int startY = 0;
    int bagNumber = 20;
    std::uint64_t seed = 0;
    std::vector<std::string> music;
    std::vector<RecipePoints> points;
    std::vector<RecipeWater> waters;
};

/// Reads a recipe. Each fault is reported with its line, and reading goes on with the next line.
LevelRecipe ReadLevelRecipe(const Source& source, const std::function<void(const Place&, const std::string&)>& report);

/// The bounds of a spot, where the level camera shows a find whole and clear of the room's edges.
inline constexpr float kSpotHalfWidth = 0.5f;
inline constexpr float kSpotNearest = 1.7f;
inline constexpr float kSpotFarthest = 4.2f;
/// How far ahead finds may lie in a room whose back holds a fishing water.
inline constexpr float kSpotBeforeWater = 2.9f;
/// How near finds may lie in the room beyond a fishing water, whose front the water reaches into.
inline constexpr float kSpotBeyondWater = 2.7f;
/// The least distance between two finds of a room, so that each can be tapped on its own.
inline constexpr float kSpotSpacing = 0.34f;

/// One spawn point as laid out.
struct LaidPoint {
    const RecipePoints* from = nullptr;
    int spawnId = 0;
    int poolId = 0;
    int roomX = 0;
    int roomY = 0;
    RoomSpot spot;
    float turn = 0;
};

/// Gives every point its room, spot, turn and ids, drawing what the recipe leaves open from its seed. Reports a room
/// that is too full and a pool id given twice.
std::vector<LaidPoint> LayOutLevel(const LevelRecipe& recipe,
                                   const std::function<void(const Place&, const std::string&)>& report);

}  // namespace tide
