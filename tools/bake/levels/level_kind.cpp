/*
 * Turns level recipes into sources for other kinds to bake: rows for the Scene, Spawn and
 * Eventpool tables, a scene document and, where points ask for it, a grass layout. For each recipe
 * LevelKind takes one LevelBaker through Read, Check and Generate, in that order, because Read
 * fills the points and object ids that the other two look up. The tables that recipes refer to are
 * read once into a Catalogue, which the bakers share. Mistakes found here are reported to the
 * oven, not thrown, so one run can name several, and a recipe that fails Read produces nothing.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/levels/authored_table.h"
#include "bake/levels/level_recipe.h"
#include "bake/oven.h"
#include "bake/source_kind.h"
#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "platform/parse.h"

namespace tide {
namespace {

/// What the recipes need to know of the other tables.
struct Catalogue {
    explicit Catalogue(const Oven& oven)
        : objects(oven, CfgObject::Schema()),
          levels(oven, CfgLevel::Schema()),
          events(oven, CfgSpecialevent::Schema()),
          effects(oven, CfgSpecialeventeffect::Schema()) {
        for (const SourceRow& row : objects.Rows()) {
            const auto id = ParseNumber<int>(row[0].text);
            if (!id) continue;
            const std::string icon(objects.Text(row, "Icon"));
            const auto [known, isNew] = idOfIcon.try_emplace(icon, *id);
            if (!isNew) known->second = 0;  // Ambiguous: the recipe must give the id.
        }
    }

    AuthoredTable objects;
    AuthoredTable levels;
    AuthoredTable events;
    AuthoredTable effects;
    // Object id by icon name, with 0 for an icon that several rows share. If objects 12 and 15
    // both use one icon, its entry is 0 and ResolveObjects asks for the id.
    std::map<std::string, int, std::less<>> idOfIcon;
};

std::string Number(float value) {
    // Three decimals always leave a point in the text, so the stripping of zeros stops there: 100
    // goes from "100.000" to "100." to "100", and -2.5 from "-2.500" to "-2.5". A tiny negative
    // such as -0.0001 ends as "-0", which becomes "0".
    std::string text = fmt::format("{:.3f}", value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

/// Rows of one generated table file, each marked with the recipe line it comes from.
class GeneratedCsv {
public:
    explicit GeneratedCsv(std::string header) : m_text(std::move(header)) { m_text += '\n'; }

    void Add(const Place& place, const std::string& row) { m_text += fmt::format("#line {}\n{}\n", place.line, row); }
    // The source carries the recipe's path, which is what makes the line numbers in the `#line`
    // marks point into the recipe.
    Source Make(const Source& recipe, const std::string& location) const {
        return {.path = recipe.path, .location = location, .extension = ".csv", .bytes = m_text};
    }

private:
    std::string m_text;
};

/// One recipe, read, laid out and checked, and the files that it becomes.
class LevelBaker {
public:
    /// `roomSize` is the constants' `Width` and `High`.
    LevelBaker(Oven& oven, const Catalogue& catalogue, const Source& source, std::pair<float, float> roomSize)
        : m_oven(oven), m_catalogue(catalogue), m_source(source), m_width(roomSize.first), m_high(roomSize.second) {}

    /// The level's id, 0 when the recipe is too broken to go on.
    int Read() {
        // The reporter does not throw, so success is judged by whether the oven's list of mistakes
        // has grown. A recipe that did not read cleanly is not laid out at all.
        const std::size_t before = m_oven.Mistakes().size();
        m_recipe = ReadLevelRecipe(m_source, Reporter());
        if (m_oven.Mistakes().size() != before) return 0;
        m_points = LayOutLevel(m_recipe, Reporter());
        ResolveObjects();
        return m_oven.Mistakes().size() == before ? m_recipe.id : 0;
    }

    const std::vector<LaidPoint>& Points() const { return m_points; }
    const LevelRecipe& Recipe() const { return m_recipe; }

    void Check() {
        CheckLevelRow();
        for (const RecipePoints& points : m_recipe.points) {
            for (const int object : m_objects.at(&points)) CheckFind(object, points.place);
            if (points.specialEvent != 0) CheckSpecialEvent(points.specialEvent, points.place);
        }
        for (const std::string& tune : m_recipe.music) m_oven.Require({"Audio/Music/" + tune, m_recipe.place});
    }

    void Generate() {
        const std::string scene = fmt::format("Level{}", m_recipe.id);
        // The scene row's VegetationRes and the layout source at the end both hang on this flag
        // and must agree. A layout for a level without grass would be refused, because the grass
        // kind rejects one without plants.
        const bool hasGrass =
            std::ranges::any_of(m_recipe.points, [](const RecipePoints& points) { return points.grass; });

        GeneratedCsv scenes("Id,Name,Music,Res,VegetationRes,RoomNum,StartPoint,BagNumber");
        // Room count and start room are written as triples with a last part of 0: 3 columns and 2
        // rows give "3_2_0".
        scenes.Add(m_recipe.place,
                   fmt::format("{},{},{},{},{},{}_{}_0,{}_{}_0,{}", m_recipe.id, m_recipe.theme,
                               fmt::join(m_recipe.music, ";"), scene, hasGrass ? scene : "", m_recipe.columns,
                               m_recipe.rows, m_recipe.startX, m_recipe.startY, m_recipe.bagNumber));
        m_oven.AddSource(scenes.Make(m_source, "Config/Scene"));

        GeneratedCsv spawns("Id,Scene,FirstPool,EventPool");
        GeneratedCsv pools("Id,Poolid,Objectid,Weight,Pos,Rotate,Num,SpecialEventId,Belong,PRNum");
        std::set<int> poolsWritten;
        for (const LaidPoint& point : m_points) {
            const RecipePoints& from = *point.from;
            // A point that takes no part in a kind of visit gets pool 0 in that column.
            spawns.Add(from.place,
                       fmt::format("{},{},{},{}", point.spawnId, m_recipe.id, from.firstVisit ? point.poolId : 0,
                                   from.laterVisits ? point.poolId : 0));
            // Points may share a pool. The first one writes the pool's rows, with its own position
            // and turn, and the others refer to them through their spawn rows.
            if (!poolsWritten.insert(point.poolId).second) continue;
            const auto [x, z] = WorldSpot(point);
            const std::vector<int>& objects = m_objects.at(&from);
            for (std::size_t i = 0; i < objects.size(); ++i) {
                // Row ids are built from the pool id: pool 12 gets 1201, 1202 and so on. There is
                // room for 100 candidates, up to 1300, before they would run into pool 13.
                pools.Add(from.place, fmt::format("{},{},{},{},{}_{}_{},0_{}_0,{},{},{},{}", point.poolId * 100 + i + 1,
                                                  point.poolId, objects[i], from.candidates[i].weight, Number(x),
                                                  Number(from.up), Number(z), Number(point.turn), from.num,
                                                  from.specialEvent, from.belong, from.chance));
            }
        }
        m_oven.AddSource(spawns.Make(m_source, "Config/Spawn"));
        m_oven.AddSource(pools.Make(m_source, "Config/Eventpool"));

        // The include stands on the theme's line, so that a mistake in it names that line.
        m_oven.AddSource({.path = m_source.path,
                          .location = "Scene/" + scene,
                          .extension = ".xml",
                          .bytes = fmt::format("<Scene>{}<Include location=\"Themes/{}\" columns=\"{}\" rows=\"{}\"{}/>"
                                               "{}</Scene>\n",
                                               std::string(std::max(0, m_recipe.themePlace.line - 1), '\n'),
                                               m_recipe.theme, m_recipe.columns, m_recipe.rows, Ponds(), Waters())});
        if (hasGrass) m_oven.AddSource(GrassLayout(scene));
    }

private:
    /// The rooms that hold a fishing water, as "x_y" joined by "|", so that the theme keeps its props out of it.
    std::string Ponds() const {
        std::string ponds;
        for (const RecipeWater& water : m_recipe.waters) {
            ponds += fmt::format("{}{}_{}", ponds.empty() ? "" : "|", water.roomX, water.roomY);
        }
        // The leading space parts the attribute from the one before it in the Include. Waters in
        // rooms (1, 0) and (2, 1) give ponds="1_0|2_1", and without waters the attribute is left
        // out.
        return ponds.empty() ? ponds : fmt::format(" ponds=\"{}\"", ponds);
    }

    /// The fishing waters, in recipe order, under the scene's one `PoolManager`.
    std::string Waters() const {
        // A level without waters gets no node, and so no `PoolManager` either.
        if (m_recipe.waters.empty()) return {};
        std::string waters = "<Node name=\"Waters\"><With.PoolManager/>";
        for (const RecipeWater& water : m_recipe.waters) {
            waters +=
                fmt::format("<Include location=\"Fishing/Water\" areaID=\"{}\" gx=\"{}\" gy=\"{}\" x=\"{}\" z=\"{}\"/>",
                            water.areaId, water.roomX, water.roomY, Number(-m_width * static_cast<float>(water.roomX)),
                            Number(-m_high * static_cast<float>(water.roomY)));
        }
        return waters + "</Node>";
    }

    // The callback holds `this`, so it must not be kept beyond the baker's life. It returns after
    // reporting, which lets the reader and the layout go on to further mistakes.
    std::function<void(const Place&, const std::string&)> Reporter() {
        return [this](const Place& place, const std::string& cause) { m_oven.Report(place, cause); };
    }

    /// Room (x, y) lies at (-Width x, 0, -High y); "right" on screen is -x, because the camera looks along -z.
    std::pair<float, float> WorldSpot(const LaidPoint& point) const {
        // With Width 2 and High 3, a spot 0.5 right and 0.4 ahead in room (1, 2) lies at x = -2 -
        // 0.5 = -2.5 and z = -6 - 0.4 = -6.4.
        return {-m_width * static_cast<float>(point.roomX) - point.spot.right,
                -m_high * static_cast<float>(point.roomY) - point.spot.ahead};
    }

    void ResolveObjects() {
        for (const RecipePoints& points : m_recipe.points) {
            // Gets one id per candidate, in the same order, even where the lookup fails. Generate
            // and Promised rely on this when they use one index for both lists.
            std::vector<int>& ids = m_objects[&points];
            for (const RecipeCandidate& candidate : points.candidates) {
                // A candidate is either an id or an icon name. Text that is no number, or is 0,
                // gives 0 here and is then looked up as an icon.
                int id = ParseNumber<int>(candidate.object).value_or(0);
                if (id == 0) {
                    const auto found = m_catalogue.idOfIcon.find(candidate.object);
                    if (found == m_catalogue.idOfIcon.end()) {
                        m_oven.Report(points.place, fmt::format("no object has the icon {}", candidate.object));
                    } else if (found->second == 0) {
                        m_oven.Report(points.place,
                                      fmt::format("several objects have the icon {}; give the id", candidate.object));
                    }
                    if (found != m_catalogue.idOfIcon.end()) id = found->second;
                } else if (!m_catalogue.objects.Find(id)) {
                    m_oven.Report(points.place, fmt::format("there is no Object {}", id));
                }
                ids.push_back(id);
            }
        }
    }

    void CheckLevelRow() {
        const AuthoredTable& levels = m_catalogue.levels;
        const SourceRow* level = levels.Find(m_recipe.id);
        if (!level) {
            return m_oven.Report(m_recipe.place,
                                 fmt::format("there is no Level {} to play this scene in", m_recipe.id));
        }
        // Scene and level share the recipe's id, so the level's row must list that same number.
        if (std::ranges::count(levels.Ints(*level, "SceneIds"), m_recipe.id) == 0) {
            m_oven.Report(m_recipe.place, fmt::format("Level {} does not list the scene {} among its SceneIds",
                                                      m_recipe.id, m_recipe.id));
        }
        for (const int task : {1, 2}) {
            const int needed = levels.Int(*level, fmt::format("TargetNum{}", task));
            // A task without a positive target number is not in use.
            if (needed <= 0) continue;
            const std::vector<int> groups = levels.Ints(*level, fmt::format("Target{}", task));
            const std::string name(levels.Text(*level, fmt::format("TargetName{}", task)));
            // The first visit and later ones draw from different points, so each must meet the
            // task by itself.
            for (const bool first : {true, false}) {
                const int promised = Promised(groups, first);
                if (promised >= needed) continue;
                m_oven.Report(m_recipe.place,
                              fmt::format("{} can promise only {} of the {} finds that task {} ({}) "
                                          "needs; a task that cannot be met blocks the chapter",
                                          first ? "the first visit" : "a later visit", promised, needed, task, name));
            }
        }
    }

    /// Finds of the groups that every draw of a visit yields, whatever the player owns and however boxes fall.
    int Promised(const std::vector<int>& groups, bool firstVisit) const {
        const AuthoredTable& objects = m_catalogue.objects;
        int promised = 0;
        for (const LaidPoint& point : m_points) {
            const RecipePoints& from = *point.from;
            if (!(firstVisit ? from.firstVisit : from.laterVisits)) continue;
            // -1 means that no candidate has been weighed yet, which keeps it apart from a true
            // minimum of 0. A point whose candidates all have weight 0 stays at -1 and adds
            // nothing.
            int least = -1;
            const std::vector<int>& ids = m_objects.at(&from);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (from.candidates[i].weight == 0) continue;
                const SourceRow* row = objects.Find(ids[i]);
                const bool counts = row && std::ranges::count(groups, objects.Int(*row, "Group")) > 0 && IsFind(*row) &&
                                    objects.Int(*row, "Type") != 7 && objects.Int(*row, "Size") != 4;
                // Any candidate with weight may be the one drawn, so a point promises only its
                // worst case. With num 3, two candidates that both count promise 3, but if one of
                // them does not count the point promises 0.
                least = least < 0 ? (counts ? from.num : 0) : std::min(least, counts ? from.num : 0);
            }
            promised += std::max(least, 0);
        }
        return promised;
    }

    // Decides which objects CheckFind holds to a price and a bag model, and which ones Promised
    // can count towards a task.
    bool IsFind(const SourceRow& object) const {
        const int state = m_catalogue.objects.Int(object, "InBag");
        return state == 1 || state == 6;
    }

    /// What can become a find needs a price (the bag stage has no exit at value 0) and both its models.
    void CheckFind(int id, const Place& place) {
        const AuthoredTable& objects = m_catalogue.objects;
        const SourceRow* row = objects.Find(id);
        // Silent because the callers have dealt with unknown ids: Read fails on them, and
        // CheckEffect looks an award up first.
        if (!row) return;
        if (const std::string_view res = objects.Text(*row, "Res"); !res.starts_with('/')) {
            m_oven.Report(place, fmt::format("Object {} needs a model Res that starts with \"/\"", id));
        } else {
            // Res brings its own slash: "/Find/shell" becomes "Entity/Find/shell", the form of the
            // templates that FindModelKind makes.
            m_oven.Require({"Entity" + std::string(res), place});
        }
        if (!IsFind(*row)) return;
        if (objects.Int(*row, "Price") <= 0) {
            m_oven.Report(place,
                          fmt::format("Object {} can be found but has no Price; the bag would never let go", id));
        }
        m_oven.Require({"Entity/BagEntity/" + std::string(objects.Text(*row, "Bag_res")), place});
    }

    /// An event the window could not close, or whose option does nothing or too much, is a mistake in its rows, but
    /// only a level that uses it shows it, so it is blamed on the pin.
    void CheckSpecialEvent(int id, const Place& place) {
        // Events can lead to further events, so they are walked with a list of pending ids, which
        // CheckEffect extends. The seen set makes the walk end when events chain in a circle, such
        // as 5 to 8 and back to 5.
        std::set<int> seen;
        std::vector<int> pending = {id};
        while (!pending.empty()) {
            const int event = pending.back();
            pending.pop_back();
            if (!seen.insert(event).second) continue;
            const SourceRow* row = m_catalogue.events.Find(event);
            if (!row) return m_oven.Report(place, fmt::format("there is no Specialevent {}", event));
            if (const std::string_view model = m_catalogue.events.Text(*row, "ModelName"); !model.empty())
                m_oven.Require({"Entity" + std::string(model), place});
            // A cost of 0 makes an option free, and a negative one asks for a video instead of
            // gold.
            const int cost1 = m_catalogue.events.Int(*row, "CostGold01");
            const int cost2 = m_catalogue.events.Int(*row, "CostGold02");
            if (cost1 != 0 && cost2 != 0)
                m_oven.Report(place,
                              fmt::format("Specialevent {} has no free option, so its window cannot close", event));
            if (cost1 < 0)
                m_oven.Report(place, fmt::format("Specialevent {}: only the second option can ask for a video", event));
            for (const auto& [option, cost] : {std::pair{"Options01", cost1}, std::pair{"Options02", cost2}}) {
                // The option's cell holds the id of its effect.
                const SourceRow* effect = m_catalogue.effects.Find(m_catalogue.events.Int(*row, option));
                if (!effect) {
                    m_oven.Report(place, fmt::format("Specialevent {}: {} names no Specialeventeffect", event, option));
                    continue;
                }
                CheckEffect(event, *effect, cost, place, pending);
            }
        }
    }

    // Checks one option's effect by its EventType. For type 0 the parameter is the id of the next
    // event, which goes to `pending` for the caller's loop to check in turn.
    void CheckEffect(int event, const SourceRow& effect, int cost, const Place& place, std::vector<int>& pending) {
        const AuthoredTable& effects = m_catalogue.effects;
        const int kind = effects.Int(effect, "EventType");
        const float param = effects.Float(effect, "Param01");
        const std::string blame = fmt::format("Specialevent {}, effect {}", event, effect[0].text);
        if (kind == 0) {
            if (cost < 0) m_oven.Report(place, blame + ": a chain behind a video would only show its tip");
            pending.push_back(static_cast<int>(param));
        } else if (kind >= 2 && kind <= 5 && param == 0) {
            m_oven.Report(place, blame + ": a power change of 0 would refill the power fully");
        } else if ((kind == 3 || kind == 5) && param < 1) {
            m_oven.Report(place, blame + ": a power change by points needs at least 1");
        } else if (kind == 8) {
            const int award = static_cast<int>(param);
            const SourceRow* object = m_catalogue.objects.Find(award);
            if (!object) return m_oven.Report(place, fmt::format("{}: there is no Object {}", blame, award));
            if (m_catalogue.objects.Int(*object, "Size") == 4)
                m_oven.Report(place, blame + ": an exhibit can be owned only once, so it cannot be an award");
            if (effects.Float(effect, "Param02") < 1) m_oven.Report(place, blame + ": an award needs a count");
            // An award is held to the same rules as an object laid out in the level, price and bag
            // model included.
            CheckFind(award, place);
        }
    }

    /// The grass over the finds that lie under it, as a layout of the grass kind ("GrassProgram/<scene>.grass"): a
    /// clump round each of them, each clump on the line of the recipe that asked for it.
    Source GrassLayout(const std::string& scene) const {
        std::string layout;
        int line = 1;
        for (const LaidPoint& point : m_points) {
            if (!point.from->grass) continue;
            for (; line < point.from->place.line; ++line) layout += '\n';
            const auto [x, z] = WorldSpot(point);
            // The spawn id as seed gives clumps their own scatter and keeps it the same from bake
            // to bake. Blades is listed twice, so it takes about half of the 11 plants.
            layout += fmt::format("patch {} {} 0.26 11 plants=Blades,Blades,Flowers,Bush seed={} scale=0.9-1.15\n",
                                  Number(x), Number(z), point.spawnId);
            ++line;
        }
        return {.path = m_source.path, .location = "GrassProgram/" + scene, .extension = ".grass", .bytes = layout};
    }

    Oven& m_oven;
    const Catalogue& m_catalogue;
    const Source& m_source;
    float m_width;
    float m_high;
    LevelRecipe m_recipe;
    std::vector<LaidPoint> m_points;
    // The object ids of each group of points, keyed by the group's address in `m_recipe.points`.
    // That vector must not change after Read, or the lookups with `at` would throw.
    std::map<const RecipePoints*, std::vector<int>> m_objects;
};

/// The room's size from the constants, as the game will read it.
std::pair<float, float> RoomSize(const Oven& oven) {
    // These sizes stand where a constant is missing or is not a number. If one is given more than
    // once, the last readable value wins.
    std::pair<float, float> size = {2, 3};
    for (const Source& source : oven.Sources()) {
        if (source.location != "Config/Constant" || source.extension != ".csv") continue;
        for (const SourceLine& line : source.Lines()) {
            const std::vector<std::string_view> cells = Split(line.text, ',');
            if (cells.size() != 2) continue;
            if (Trim(cells[0]) == "Width") size.first = ParseNumber<float>(cells[1]).value_or(size.first);
            if (Trim(cells[0]) == "High") size.second = ParseNumber<float>(cells[1]).value_or(size.second);
        }
    }
    return size;
}

/// "*.level": a level's recipe, laid out into its scene, spawn and pool rows and grass from its seed.
class LevelKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".level"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        // Built before the first recipe adds its sources, and declared before the bakers, which
        // keep a reference to it.
        const Catalogue catalogue(oven);
        const std::pair<float, float> roomSize = RoomSize(oven);
        std::map<int, Place> levels;
        std::map<int, Place> pools;
        std::vector<std::unique_ptr<LevelBaker>> bakers;
        for (const Source* source : sources) {
            auto& baker = *bakers.emplace_back(std::make_unique<LevelBaker>(oven, catalogue, *source, roomSize));
            const int id = baker.Read();
            // Read has already reported why, so the other recipes still get their turn.
            if (id == 0) continue;
            // The id names the scene and its row, so a second recipe with the same id is reported
            // and skipped, and the first one stands.
            if (const auto [earlier, isNew] = levels.try_emplace(id, baker.Recipe().place); !isNew) {
                oven.Report(baker.Recipe().place,
                            fmt::format("level {} already has a recipe at {}", id, earlier->second.Text()));
                continue;
            }
            for (const LaidPoint& point : baker.Points()) {
                const auto [earlier, isNew] = pools.try_emplace(point.poolId, point.from->place);
                // Sharing a pool is fine inside one recipe, where Generate writes its rows once.
                // Across files each baker would write them again under the same ids.
                if (!isNew && earlier->second.file != point.from->place.file) {
                    oven.Report(point.from->place,
                                fmt::format("pool {} is already used at {}", point.poolId, earlier->second.Text()));
                }
            }
            // Check only reports, so Generate runs whatever it finds, and mistakes in the
            // generated sources can show in the same run.
            baker.Check();
            baker.Generate();
        }
    }
};

TIDE_SOURCE_KIND(LevelKind, BakeStage::Recipes);

}  // namespace
}  // namespace tide
