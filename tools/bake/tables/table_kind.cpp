/*
 * Turns the CSV files of the game's tables into baked ones. Bake makes a source for each schema,
 * reads the files into them, checks the cells and then compiles, in that order. Compiling calls
 * back into KeyOf for the texts to be kept, which numbers them and adds rows to the localised
 * table, so that table grows while the others compile and must go last. Check reads the tables
 * that Bake leaves behind, so it has to come after it.
 */
#include <map>

#include <fmt/format.h>

#include "bake/oven.h"
#include "bake/source_kind.h"
#include "bake/tables/table_checks.h"
#include "data/config/game_tables.h"
#include "data/config/localisation.h"
#include "data/config/text_tables.h"

namespace tide {
namespace {

/// Bakes "Config/<Name>.csv". Files of one name are merged in the order of their paths, and a table without a file is
/// baked empty, because the game loads them all.
class TableKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override {
        return source.extension == ".csv" && FolderOf(source.location) == "Config";
    }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        const FaultHandler report = [&oven](const Place& place, const std::string& cause) {
            oven.Report(place, cause);
        };
        for (const TableSchema* schema : GameTables()) m_tables.emplace(schema->CfgName, TableSource(*schema, report));
        for (const Source* source : sources) Read(oven, *source);
        TableChecks(oven, m_tables).Run();

        // The localised texts are complete only when every other table has been compiled.
        for (const auto& [name, table] : m_tables) {
            // Addresses tell the tables apart, as a map never moves its elements.
            if (&table != &LocalisedTexts()) Add(oven, table);
        }
        Add(oven, LocalisedTexts());
    }

    void Check(Oven& oven) override {
        const TableSource& language = m_tables.at(CfgLanguage::Schema().CfgName);
        for (const auto& [key, place] : oven.RequiredLanguageKeys()) {
            if (!language.HasId(LanguageHash(key)))
                oven.Report(place, fmt::format("there is no language key \"{}\"", key));
        }
    }

private:
    TableSource& LocalisedTexts() { return m_tables.at(CfgAutoGenerateLanguage::Schema().CfgName); }

    void Read(Oven& oven, const Source& source) {
        const auto table = m_tables.find(NameOf(source.location));
        if (table == m_tables.end()) {
            oven.Report(source.At(), fmt::format("the game has no table {}", NameOf(source.location)));
        } else if (&table->second == &LocalisedTexts()) {
            // A row from a file could hold an id that KeyOf hands out later, and AddRow needs a
            // new one.
            oven.Report(source.At(), "the baker writes this table; put the text straight into the localised cell");
        } else {
            table->second.AddFile(source.path, source.bytes);
        }
    }

    void Add(Oven& oven, const TableSource& table) {
        const std::string location = "Config/" + table.Schema().CfgName;
        // A table without rows has no cell to name a file, so its own location serves; a merged
        // one names the file of its first row.
        const Place origin = table.Rows().empty() ? Place{location} : Place{table.Rows()[0][0].place.file};
        oven.Add({location, ".bytes", table.Compile([this](const std::string& text) { return KeyOf(text); }), origin});
    }

    int KeyOf(const std::string& text) {
        // The size is read before the insertion, so keys run 1, 2, 3 and 0 is never given. A text
        // met again gets its first key and adds no row.
        const auto [known, isNew] = m_textKeys.try_emplace(text, static_cast<int>(m_textKeys.size()) + 1);
        if (isNew) LocalisedTexts().AddRow({{std::to_string(known->second)}, {text}});
        return known->second;
    }

    TableSources m_tables;
    std::map<std::string, int> m_textKeys;
};

TIDE_SOURCE_KIND(TableKind, BakeStage::Assets);

}  // namespace
}  // namespace tide
