#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "bake/levels/authored_table.h"
#include "bake/source_kind.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"

namespace tide {
namespace {

constexpr std::string_view kWorldFolder = "/Find/";
/// What is dug out lies half buried, in a model that the dig game can read.
constexpr int kDigType = 4;

/// Makes the two models of every find from its icon, so that the thing on the sand is the thing in the bag: the
/// templates "Entity/Find/<icon>" (a cushion leaning back towards the level camera, with a collider to tap) and
/// "Entity/BagEntity/<icon>" (an upright cushion with a body that falls and stacks); what is dug out lies half
/// buried ("FindBuried"). An object whose `Res` lies
/// elsewhere has a model of its own.
class FindModelKind final : public SourceKind {
public:
    bool Claims(const Source&) const override { return false; }

    void Bake(Oven& oven, std::span<const Source* const>) override {
        const AuthoredTable objects(oven, CfgObject::Schema());
        std::map<std::string, Place> world, bag;
        std::set<std::string> buried;
        for (const SourceRow& row : objects.Rows()) {
            const std::string_view res = objects.Text(row, "Res");
            if (res.starts_with(kWorldFolder)) {
                const std::string icon(res.substr(kWorldFolder.size()));
                world.try_emplace(icon, row[0].place);
                if (objects.Int(row, "Type") == kDigType) buried.insert(icon);
            }
            if (const std::string_view bagRes = objects.Text(row, "Bag_res");
                !bagRes.empty() && res.starts_with(kWorldFolder))
                bag.try_emplace(std::string(bagRes), row[0].place);
        }
        for (const auto& [icon, place] : world) {
            Add(oven, place, "Entity/Find/" + icon,
                fmt::format("<{} mesh=\"find_{}\"/>", buried.contains(icon) ? "FindBuried" : "FindInLevel", icon));
            AddModel(oven, place, "find_" + icon,
                     fmt::format("<Inflate icon=\"{}{}\" name=\"find_{}\"/>", kObjectIcons, icon, icon));
        }
        for (const auto& [icon, place] : bag) {
            Add(oven, place, "Entity/BagEntity/" + icon, fmt::format("<FindInBag mesh=\"bag_{}\"/>", icon));
            AddModel(oven, place, "bag_" + icon,
                     fmt::format("<Inflate icon=\"{}{}\" name=\"bag_{}\" size=\"0.6\" lean=\"0\" thickness=\"0.7\" "
                                 "centred=\"true\"/>",
                                 kObjectIcons, icon, icon));
        }
    }

private:
    // Each stands on the line of the row that asked for it, so that a mistake in it names the row.
    static std::string OnLine(const Place& place, const std::string& text) {
        return std::string(std::max(0, place.line - 1), '\n') + text + '\n';
    }

    static void Add(Oven& oven, const Place& place, std::string location, const std::string& xml) {
        oven.AddSource(
            {.path = place.file, .location = std::move(location), .extension = ".xml", .bytes = OnLine(place, xml)});
    }

    static void AddModel(Oven& oven, const Place& place, const std::string& name, const std::string& inflate) {
        oven.AddSource({.path = place.file,
                        .location = "Models/" + name + "_recipe",
                        .extension = ".models",
                        .bytes = "<Models>" + OnLine(place, inflate) + "</Models>\n"});
    }
};

TIDE_SOURCE_KIND(FindModelKind, BakeStage::Recipes);

}  // namespace
}  // namespace tide
