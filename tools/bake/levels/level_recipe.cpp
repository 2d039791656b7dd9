/*
 * Turns the text of a level recipe into spawn points with rooms, spots, turns and ids.
 * ReadLevelRecipe hands each line to ReadLine, which takes the words from the front and throws a
 * LineFault that becomes a report. Once all lines are read, it fills in defaults and checks what
 * depends on several lines. LayOutLevel takes that recipe, checks holders and waters, and draws
 * what was left open from one random stream, in the order of the recipe's points. Faults go to the
 * report function and stop neither step, so a result may come back along with reports.
 */
#include "bake/levels/level_recipe.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "platform/parse.h"
#include "platform/random.h"

namespace tide {
namespace {

using Report = std::function<void(const Place&, const std::string&)>;

/// What is wrong with the line being read.
struct LineFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The level's guides look for the objects of these pools, so a pool gets such an id only from a pin that names it.
constexpr int kGuidePools[] = {10101, 10102, 10201, 10205, 10206, 10305, 20121, 20631, 60101};

/// The largest grid that the themes' ground covers.
constexpr int kMostRooms = 3;

// Ends a scatter's list of objects, so a word that ReadOptions handles must stand here too, or a
// scatter would take it for an object. "at" and "pool" are listed although a scatter refuses them,
// so that ReadOptions can say why.
constexpr std::string_view kOptionWords[] = {"in",    "at",    "pool",  "num", "event", "turn",
                                             "grass", "first", "later", "on",  "up",    "chance"};

bool IsOptionWord(std::string_view word) {
    return std::ranges::find(kOptionWords, word) != std::end(kOptionWords);
}

/// The words of one line, taken from the front.
class Words {
public:
    explicit Words(const SourceLine& line) : m_words(SplitWords(line.text)) {}

    bool Empty() const { return m_next == m_words.size(); }
    std::string_view Peek() const { return Empty() ? std::string_view() : m_words[m_next]; }
    std::string_view Take() {
        if (Empty()) throw LineFault("the line ends too soon");
        return m_words[m_next++];
    }
    template <class T>
    T TakeNumber(std::string_view what) {
        const std::string_view word = Take();
        if (const std::optional<T> value = ParseNumber<T>(word)) return *value;
        throw LineFault(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    void End() const {
        if (!Empty()) throw LineFault(fmt::format("\"{}\" is one word too many", m_words[m_next]));
    }

private:
    std::vector<std::string_view> m_words;
    std::size_t m_next = 0;
};

// "shell:3" gives the object "shell" a weight of 3, and "shell" alone keeps the weight of 1. The
// split is at the first colon, and a weight of 0 is accepted.
RecipeCandidate ReadCandidate(std::string_view word) {
    const std::size_t colon = word.find(':');
    RecipeCandidate candidate{std::string(word.substr(0, colon))};
    if (colon != word.npos) {
        const std::optional<int> weight = ParseNumber<int>(word.substr(colon + 1));
        if (!weight || *weight < 0) throw LineFault(fmt::format("\"{}\" needs a weight of 0 or more", word));
        candidate.weight = *weight;
    }
    return candidate;
}

// Takes words until none are left, so options come in any order and a repeated one overwrites the
// earlier value. `scattered` must be set before the call, since "at" and "pool" test it.
void ReadOptions(Words& words, RecipePoints& points) {
    while (!words.Empty()) {
        const std::string_view option = words.Take();
        if (option == "in") {
            const int x = words.TakeNumber<int>("a room's column");
            points.room = {{x, words.TakeNumber<int>("a room's row")}};
        } else if (option == "at") {
            if (points.scattered) throw LineFault("a scatter draws its spots; pin what needs one");
            const float right = words.TakeNumber<float>("the spot's metres to the right");
            points.spot = RoomSpot{right, words.TakeNumber<float>("the spot's metres ahead")};
        } else if (option == "pool") {
            if (points.scattered) throw LineFault("only a pin can name its pool");
            points.pool = words.TakeNumber<int>("a pool");
        } else if (option == "num") {
            points.num = words.TakeNumber<int>("a count");
        } else if (option == "event") {
            points.specialEvent = words.TakeNumber<int>("a special event");
        } else if (option == "turn") {
            points.turn = words.TakeNumber<float>("a turn");
        } else if (option == "on") {
            points.belong = words.TakeNumber<int>("the pool that it hangs on");
        } else if (option == "chance") {
            points.chance = words.TakeNumber<int>("a chance in percent");
            if (points.chance < 0 || points.chance > 100) throw LineFault("a chance lies from 0 to 100");
        } else if (option == "up") {
            points.up = words.TakeNumber<float>("metres above the ground");
        } else if (option == "grass") {
            points.grass = true;
        } else if (option == "first") {
            // Each of the two words switches off the other kind of visit, so giving both would
            // leave a point that never spawns. The check after the loop refuses that.
            points.laterVisits = false;
        } else if (option == "later") {
            points.firstVisit = false;
        } else {
            throw LineFault(fmt::format("\"{}\" is not an option of a pin or a scatter", option));
        }
    }
    if (!points.firstVisit && !points.laterVisits) throw LineFault("\"first\" and \"later\" exclude each other");
    if (points.num < 1) throw LineFault("a count must be 1 or more");
    if (const auto& spot = points.spot) {
        if (std::abs(spot->right) > kSpotHalfWidth || spot->ahead < kSpotNearest || spot->ahead > kSpotFarthest) {
            throw LineFault(
                fmt::format("a spot must lie within {} m of the middle and {} to {} m ahead, "
                            "where the camera shows it",
                            kSpotHalfWidth, kSpotNearest, kSpotFarthest));
        }
    }
}

RecipePoints ReadPin(Words& words, const Place& place) {
    RecipePoints points{.place = place};
    points.candidates.push_back(ReadCandidate(words.Take()));
    ReadOptions(words, points);
    return points;
}

RecipePoints ReadScatter(Words& words, const Place& place) {
    RecipePoints points{.place = place, .scattered = true};
    points.count = words.TakeNumber<int>("the number of points");
    if (points.count < 1) throw LineFault("scatter at least one");
    if (words.Take() != "of") throw LineFault("expected: scatter COUNT of OBJECT...");
    while (!words.Empty() && !IsOptionWord(words.Peek())) points.candidates.push_back(ReadCandidate(words.Take()));
    if (points.candidates.empty()) throw LineFault("a scatter needs something to scatter");
    ReadOptions(words, points);
    return points;
}

void ReadLine(const SourceLine& line, LevelRecipe& recipe) {
    Words words(line);
    const std::string_view directive = words.Take();
    if (directive == "level") {
        recipe.place = line.place;
        recipe.id = words.TakeNumber<int>("a level id");
        // Takes 1001 and 1101 but refuses 1000 and 1100, whose serials are 0 and 100. The id is
        // already stored, so a refused one other than 0 is not reported again as a missing level
        // line.
        if (const int serial = recipe.id % 1000; recipe.id < 1001 || serial == 0 || serial == 100)
            throw LineFault("a level id is the chapter x 1000 + a serial from 1 to 99, or from 101 for an event's");
    } else if (directive == "theme") {
        recipe.theme = words.Take();
        recipe.themePlace = line.place;
    } else if (directive == "rooms") {
        recipe.columns = words.TakeNumber<int>("the number of columns");
        recipe.rows = words.TakeNumber<int>("the number of rows");
        if (recipe.columns < 1 || recipe.rows < 1) throw LineFault("a level has at least one room");
        if (recipe.columns > kMostRooms || recipe.rows > kMostRooms) {
            throw LineFault(fmt::format("the themes lay out ground for at most {0} x {0} rooms", kMostRooms));
        }
    } else if (directive == "start") {
        recipe.startX = words.TakeNumber<int>("the start room's column");
        recipe.startY = words.TakeNumber<int>("the start room's row");
    } else if (directive == "bag") {
        recipe.bagNumber = words.TakeNumber<int>("the bag's room");
    } else if (directive == "seed") {
        recipe.seed = words.TakeNumber<std::uint64_t>("the seed");
    } else if (directive == "music") {
        recipe.music.clear();
        while (!words.Empty()) recipe.music.emplace_back(words.Take());
        if (recipe.music.empty()) throw LineFault("name at least one tune");
    } else if (directive == "pin") {
        recipe.points.push_back(ReadPin(words, line.place));
    } else if (directive == "scatter") {
        recipe.points.push_back(ReadScatter(words, line.place));
    } else if (directive == "water") {
        RecipeWater water{.place = line.place, .areaId = words.TakeNumber<int>("a water's id")};
        if (water.areaId < 1) throw LineFault("a water's id is 1 or more");
        for (const RecipeWater& other : recipe.waters) {
            if (other.areaId == water.areaId) throw LineFault("a water's id is given twice");
        }
        if (!words.Empty()) {
            if (words.Take() != "in") throw LineFault("expected: water ID in X Y");
            water.roomX = words.TakeNumber<int>("a room's column");
            water.roomY = words.TakeNumber<int>("a room's row");
        }
        recipe.waters.push_back(water);
    } else {
        throw LineFault(fmt::format("\"{}\" is not a line of a level recipe", directive));
    }
    words.End();
}

/// Scattered finds keep off the edges of the view, which widens with the distance, and off the props at its sides.
constexpr float kScatterNearest = 1.9f;
// Grows from 0.38 m at 1.9 m ahead by 0.17 m per metre and stops at 0.45 m, from about 2.3 m on.
// At 2.1 m it is 0.414 m. The cap stays inside the 0.5 m that a pin may use.
float ScatterHalfWidth(float ahead) {
    return std::min(0.45f, 0.38f + (ahead - kScatterNearest) * 0.17f);
}

bool InGrid(const LevelRecipe& recipe, int x, int y) {
    return x >= 0 && y >= 0 && x < recipe.columns && y < recipe.rows;
}

}  // namespace

LevelRecipe ReadLevelRecipe(const Source& source, const Report& report) {
    LevelRecipe recipe{.place = source.At()};
    for (const SourceLine& line : source.Lines()) {
        // Catches one line's fault so that the next lines are still read. Values set before the
        // fault stay in the recipe, whereas a faulty pin or scatter is not added.
        try {
            ReadLine(line, recipe);
        } catch (const LineFault& fault) {
            report(line.place, fault.what());
        }
    }
    if (recipe.id == 0) report(source.At(), "a recipe starts with the line: level ID");
    if (recipe.theme.empty()) report(source.At(), "a recipe needs a line: theme NAME");
    if (!InGrid(recipe, recipe.startX, recipe.startY)) {
        report(recipe.place, fmt::format("the start room {} {} lies outside the {} x {} rooms", recipe.startX,
                                         recipe.startY, recipe.columns, recipe.rows));
    }
    if (recipe.music.empty()) recipe.music.push_back(recipe.theme);
    for (const RecipeWater& water : recipe.waters) {
        if (!InGrid(recipe, water.roomX, water.roomY)) {
            report(water.place, fmt::format("room {} {} lies outside the {} x {} rooms", water.roomX, water.roomY,
                                            recipe.columns, recipe.rows));
        }
    }
    for (RecipePoints& points : recipe.points) {
        // LayOutLevel reads the room without asking whether there is one, so each point must leave
        // here with one. The start room is known only now, as `start` may come after the pin.
        if (!points.room) points.room = {{recipe.startX, recipe.startY}};
        if (!InGrid(recipe, points.room->first, points.room->second)) {
            report(points.place, fmt::format("room {} {} lies outside the {} x {} rooms", points.room->first,
                                             points.room->second, recipe.columns, recipe.rows));
        }
    }
    return recipe;
}

// Expects a recipe as ReadLevelRecipe returns it, with a room in each point. Each LaidPoint keeps
// a pointer into recipe.points, so the recipe must outlive the result, and its points must not be
// moved or added to meanwhile.
std::vector<LaidPoint> LayOutLevel(const LevelRecipe& recipe, const Report& report) {
    // The id goes into the seed so that levels with the same seed, such as the default 0, are laid
    // out differently. The product is unsigned, so a large seed wraps around.
    RandomStream random(recipe.seed * 7919 + static_cast<std::uint64_t>(recipe.id));
    // A chapter's levels number their pools from 10100 to 59999; an event's, beyond its serial of 100, from its id.
    const int serial = recipe.id % 1000;
    // Level 1001 gets the base 10100, level 2006 gets 20600 and the event level 1101 gets 110100.
    const int poolBase = serial < 100 ? (recipe.id / 1000 * 100 + serial) * 100 : recipe.id * 100;
    std::set<int> usedPools(std::begin(kGuidePools), std::end(kGuidePools));
    // Kept apart from usedPools, which already holds the guides' pools: a pin may name one of
    // those once, and only a second naming is a fault.
    std::set<int> givenPools;
    for (const RecipePoints& points : recipe.points) {
        if (points.pool == 0) continue;
        usedPools.insert(points.pool);
        if (!givenPools.insert(points.pool).second)
            report(points.place, fmt::format("pool {} is given twice", points.pool));
    }

    std::vector<LaidPoint> laid;
    // Pinned spots first, so that scattered ones keep clear of them.
    std::vector<std::pair<std::pair<int, int>, RoomSpot>> taken;
    for (const RecipePoints& points : recipe.points) {
        if (points.spot) taken.push_back({*points.room, *points.spot});
    }
    const auto gapTo = [&](std::pair<int, int> room, RoomSpot spot) {
        // More than any distance within a room, so an empty room gives every draw the same gap and
        // the first one stays.
        float gap = 10;
        for (const auto& [otherRoom, other] : taken) {
            if (otherRoom == room) gap = std::min(gap, std::hypot(other.right - spot.right, other.ahead - spot.ahead));
        }
        return gap;
    };

    // What lies in a box or hangs on a tree needs that box or tree there whenever it is.
    for (const RecipePoints& points : recipe.points) {
        if (points.belong == 0) continue;
        // A pool of 0 means not given, and a scatter cannot give one, so the holder found is a pin
        // with an explicit `pool`. A number that is only handed out further down is not found
        // here.
        const auto holder = std::ranges::find(recipe.points, points.belong, &RecipePoints::pool);
        if (holder == recipe.points.end()) {
            report(points.place, fmt::format("no pin of this level has the pool {} that it lies on", points.belong));
        } else if (holder->candidates.size() != 1 || (points.firstVisit && !holder->firstVisit) ||
                   (points.laterVisits && !holder->laterVisits)) {
            // More than one candidate would leave the holder's object to chance. A find for both
            // kinds of visit fails with a holder marked "first", while a find marked "first" may
            // hang on a holder with neither word.
            report(points.place, fmt::format("the pin of pool {} must always spawn, on every visit that this one does",
                                             points.belong));
        }
    }

    // A fishing water fills the back of its room and reaches into the front of the room beyond, so finds keep clear
    // of it in both.
    const auto hasWater = [&](int x, int y) {
        return std::ranges::any_of(recipe.waters, [&](const RecipeWater& w) { return w.roomX == x && w.roomY == y; });
    };
    // Gives 2.9 m with a water in the room and 4.1 m without. If the room before has a water too,
    // draws start at 2.7 m, which leaves a strip only 0.2 m deep.
    const auto farthest = [&](std::pair<int, int> room) {
        return hasWater(room.first, room.second) ? kSpotBeforeWater : kSpotFarthest - 0.1f;
    };
    const auto nearest = [&](std::pair<int, int> room) {
        return hasWater(room.first, room.second - 1) ? kSpotBeyondWater : kScatterNearest;
    };
    for (const RecipePoints& points : recipe.points) {
        // A pin may go 0.1 m further than a draw: to 3.0 m before a water, and without one to the
        // 4.2 m that ReadOptions allows.
        if (points.spot && points.spot->ahead > farthest(*points.room) + 0.1f) {
            report(points.place, fmt::format("room {} {} has a water beyond {} m ahead", points.room->first,
                                             points.room->second, kSpotBeforeWater));
        }
        if (points.spot && hasWater(points.room->first, points.room->second - 1) &&
            points.spot->ahead < kSpotBeyondWater) {
            report(points.place, fmt::format("room {} {} has a water nearer than {} m ahead", points.room->first,
                                             points.room->second, kSpotBeyondWater));
        }
    }

    int nextPool = poolBase + 1;
    for (const RecipePoints& points : recipe.points) {
        for (int i = 0; i < points.count; ++i) {
            LaidPoint point{.from = &points, .roomX = points.room->first, .roomY = points.room->second};
            // Counts through the whole level: level 1001 gives 100101, 100102 and so on. A
            // hundredth point would get 100200 and leave the level's block, hence the limit after
            // the loops.
            point.spawnId = recipe.id * 100 + static_cast<int>(laid.size()) + 1;
            if (points.pool != 0) {
                point.poolId = points.pool;
            } else {
                while (usedPools.contains(nextPool)) ++nextPool;
                // In level 1001 the guides hold 10101 and 10102, so the first number handed out is
                // 10103, or a later one if a pin names that too.
                point.poolId = nextPool;
                usedPools.insert(nextPool);
            }
            if (points.spot) {
                point.spot = *points.spot;
            } else {
                // The best of several draws, the one farthest from the others, spreads the finds evenly.
                float bestGap = 0;
                // Makes all 24 attempts whatever the gaps are, so the number of draws does not
                // depend on earlier spots. A pin without "at" gets its spot here too.
                for (int attempt = 0; attempt < 24; ++attempt) {
                    const float ahead = random.Range(nearest(*points.room), farthest(*points.room));
                    const float halfWidth = ScatterHalfWidth(ahead);
                    const RoomSpot spot{random.Range(-halfWidth, halfWidth), ahead};
                    const float gap = gapTo(*points.room, spot);
                    if (gap > bestGap) {
                        bestGap = gap;
                        point.spot = spot;
                    }
                }
                // Even the best draw lies closer than 0.34 m to another find. The point still
                // keeps that spot, so the layout goes on and other crowded rooms are reported as
                // well.
                if (bestGap < kSpotSpacing) {
                    report(points.place, fmt::format("room {} {} has no clear spot left for another find",
                                                     points.room->first, points.room->second));
                }
                taken.push_back({*points.room, point.spot});
            }
            // Drawn only if not given, so adding `turn` to one line changes what the points after
            // it draw.
            point.turn = points.turn ? *points.turn : random.Range(-20.0f, 20.0f);
            laid.push_back(point);
        }
    }
    if (laid.size() > 99) report(recipe.place, "a level holds at most 99 spawn points");
    // nextPool is the last number handed out, if any. Level 1001 may go up to 10199; numbers that
    // pins or guides hold within the block are skipped and leave fewer to hand out.
    if (nextPool >= poolBase + 100) report(recipe.place, "a level numbers at most 99 pools of its own");
    return laid;
}

}  // namespace tide
