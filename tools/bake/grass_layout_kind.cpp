/*
 * Turns each readable list of plants into the PaintData bytes that a level loads. LayoutLine
 * splits a line into words and key=value options, then AddPlant or AddPatch takes what it knows,
 * rejects a leftover option and appends to the file's one PaintData. Bad input throws a Mistake,
 * which ends that file's layout before its blob is added. The scatter comes from Hash alone, with
 * no random state, so the same text bakes to the same layout.
 */
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "bake/oven.h"
#include "bake/source_kind.h"
#include "minigames/grass/load_grass.h"
#include "minigames/grass/paint_data.h"
#include "platform/parse.h"

// Grass layouts: "GrassProgram/<name>.grass" is a readable list of plants and patches, baked into the layout file
// that the level reads ("GrassProgram/<name>", see minigames/grass/paint_data.h). Positions are world x and z on the
// ground, in metres.
//
//     # A line is one plant, or a patch scattered round a point.
//     plant Bush 0.6 -3.4 turn=30 scale=1.1
//     patch 0.1 -2.9 0.3 9 plants=Blades,Flowers seed=4 scale=0.9-1.15
//
// A patch spreads COUNT plants evenly over a disc of RADIUS, turning each and choosing its template from the list, in
// an order that its seed decides.
namespace tide {
namespace {

constexpr std::string_view kPlantFolder = "Entity/Grass/PaintPrefab/PlantRoot/";

/// A number from 0 to 1 that depends only on its inputs.
float Hash(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed * 0x9e3779b97f4a7c15ull + index * 0xbf58476d1ce4e5b9ull + 0x94d049bb133111ebull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1: the largest is 16777215 /
    // 16777216. With more bits the conversion could round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// One line's plain words and its options, both kept as views into the line's text, which must
// outlive this object. Options are used up as they are read: a reader takes all that it knows and
// then calls CheckAllUsed, which is how a misspelt "sede=4" comes to light.
class LayoutLine {
public:
    LayoutLine(const SourceLine& line) : m_place(line.place) {
        for (const std::string_view word : SplitWords(line.text)) {
            const std::size_t equals = word.find('=');
            if (equals == word.npos) {
                m_words.push_back(word);
            } else {
                // An option given twice keeps its last value.
                m_options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
    }

    std::size_t Count() const { return m_words.size(); }
    // Throws `std::out_of_range` past the last word, so callers compare Count first.
    std::string_view Word(std::size_t index) const { return m_words.at(index); }
    float Number(std::size_t index) const { return ToNumber(Word(index)); }

    std::string_view Option(std::string_view name, std::string_view fallback) {
        const auto found = m_options.find(name);
        if (found == m_options.end()) return fallback;
        std::string_view value = found->second;
        m_options.erase(found);
        return value;
    }
    float NumberOption(std::string_view name, float fallback) {
        const std::string_view text = Option(name, "");
        // An empty value, as in "turn=", counts as not given.
        return text.empty() ? fallback : ToNumber(text);
    }
    /// "0.9-1.1", or one number for both.
    std::pair<float, float> RangeOption(std::string_view name, float fallback) {
        const std::string_view text = Option(name, "");
        if (text.empty()) return {fallback, fallback};
        // The search starts at 1 so that a leading minus stays with the first number: "0.9-1.15"
        // splits into 0.9 and 1.15, and "-1-2" into -1 and 2.
        const std::size_t dash = text.find('-', 1);
        if (dash == text.npos) return {ToNumber(text), ToNumber(text)};
        return {ToNumber(text.substr(0, dash)), ToNumber(text.substr(dash + 1))};
    }
    void CheckAllUsed() const {
        if (!m_options.empty()) Fail(fmt::format("unknown option \"{}\"", m_options.begin()->first));
    }
    [[noreturn]] void Fail(const std::string& cause) const { throw Mistake(m_place, cause); }
    const Place& At() const { return m_place; }

private:
    float ToNumber(std::string_view text) const {
        const std::optional<float> number = ParseNumber<float>(text);
        if (!number) Fail(fmt::format("\"{}\" is not a number", text));
        return *number;
    }

    Place m_place;
    std::vector<std::string_view> m_words;
    std::map<std::string_view, std::string_view, std::less<>> m_options;
};

Quat TurnAboutY(float degrees) {
    return FromEuler({0, degrees, 0});
}

void AddPlant(LayoutLine& line, PaintData& data) {
    // The keyword counts as a word and options do not, so "plant Bush 0.6 -3.4 turn=30" has four.
    if (line.Count() != 4) line.Fail("a plant is \"plant TEMPLATE X Z\"");
    const float turn = line.NumberOption("turn", 0);
    const float scale = line.NumberOption("scale", 1);
    if (scale <= 0) line.Fail("a scale must be above 0");
    line.CheckAllUsed();
    data.Add(std::string(line.Word(1)), {line.Number(2), 0, line.Number(3)}, TurnAboutY(turn), Vec3(scale));
}

void AddPatch(LayoutLine& line, PaintData& data) {
    if (line.Count() != 5) line.Fail("a patch is \"patch X Z RADIUS COUNT\"");
    const float x = line.Number(1);
    const float z = line.Number(2);
    const float radius = line.Number(3);
    const float count = line.Number(4);
    // Radius 0 is allowed and puts every plant on the point itself. COUNT is read as a float, so a
    // value such as 2.5 must be turned away here, before the cast to int would cut it to 2.
    if (radius < 0 || count < 1 || count != std::floor(count)) line.Fail("a patch needs a radius and a whole count");
    const std::vector<std::string_view> plants = Split(line.Option("plants", "Blades"), ',');
    const auto seed = static_cast<std::uint64_t>(line.NumberOption("seed", 1));
    const auto [smallest, largest] = line.RangeOption("scale", 1);
    if (smallest <= 0 || largest < smallest) line.Fail("a scale range runs from above 0 upwards");
    line.CheckAllUsed();
    // The golden angle, about 2.4 radians or 137.5 degrees. Turning each plant by it from the one
    // before keeps them from lining up in spokes.
    const float golden = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    const float start = Hash(seed, 0) * 2 * std::numbers::pi_v<float>;
    const int plantCount = static_cast<int>(count);
    for (int i = 0; i < plantCount; ++i) {
        // The square root gives each plant an equal share of the disc's area instead of crowding
        // the middle. With radius 0.3 and 9 plants, the first lies at 0.3 * sqrt(0.5 / 9) = 0.07
        // and the last at 0.3 * sqrt(8.5 / 9) = 0.29.
        const float distance = radius * std::sqrt((static_cast<float>(i) + 0.5f) / count);
        const float angle = start + golden * static_cast<float>(i);
        // Each plant draws from three indexes of its own, 1 to 3 for the first and 4 to 6 for the
        // second, while 0 belongs to the start angle. Renumbering them would change every baked
        // patch.
        const auto kind = static_cast<std::size_t>(Hash(seed, 3 * i + 1) * static_cast<float>(plants.size()));
        const float turn = Hash(seed, 3 * i + 2) * 360;
        const float scale = smallest + (largest - smallest) * Hash(seed, 3 * i + 3);
        data.Add(std::string(plants[std::min(kind, plants.size() - 1)]),
                 {x + distance * std::cos(angle), 0, z + distance * std::sin(angle)}, TurnAboutY(turn), Vec3(scale));
    }
}

class GrassLayoutKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".grass"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        for (const Source* source : sources) {
            oven.Attempt(source->At(), [&] {
                if (!source->location.starts_with(LoadGrass::kFolder)) {
                    throw Mistake(source->At(),
                                  fmt::format("a grass layout lies in a folder \"{}\"",
                                              LoadGrass::kFolder.substr(0, LoadGrass::kFolder.size() - 1)));
                }
                PaintData data;
                std::set<std::string> templates;
                for (const SourceLine& text : source->Lines()) {
                    LayoutLine line(text);
                    // The names added since this mark are the line's own, so plants and patches
                    // share one check below. A template is required once per file, on the first
                    // line that uses it.
                    const std::size_t before = data.m_objectNameList.size();
                    if (line.Count() > 0 && line.Word(0) == "plant") {
                        AddPlant(line, data);
                    } else if (line.Count() > 0 && line.Word(0) == "patch") {
                        AddPatch(line, data);
                    } else {
                        line.Fail("a line begins with \"plant\" or \"patch\"");
                    }
                    for (std::size_t i = before; i < data.m_objectNameList.size(); ++i) {
                        if (templates.insert(data.m_objectNameList[i]).second) {
                            oven.Require({std::string(kPlantFolder) + data.m_objectNameList[i], line.At()});
                        }
                    }
                }
                // Only a file that yields no lines gets here empty, since each accepted line adds
                // at least one plant.
                if (data.Count() == 0) throw Mistake(source->At(), "a grass layout without plants");
                oven.Add({source->location, ".bytes", GrassSave::Write(data), source->At()});
            });
        }
    }
};

}  // namespace

// LevelBaker adds ".grass" sources during BakeStage::Recipes, so this stage must not run before
// that one.
TIDE_SOURCE_KIND(GrassLayoutKind, BakeStage::Assets);

}  // namespace tide
