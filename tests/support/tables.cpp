/*
 * Fills config tables for tests, either from baked assets or from CSV text compiled on the spot.
 * `LoadTables`, `SetRows` and `SetConstants` start with `CreateTables`, so the caller has nothing
 * to set up first. CSV text goes through `ReadFixture`, which turns a fault into an exception, and
 * `KeepText` adds its language strings to the language table and hands back their ids.
 */
#include "support/tables.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/tables/source/table_source.h"
#include "data/config/constant_table.h"
#include "data/config/game_tables.h"
#include "data/config/text_tables.h"
#include "engine/assets/asset.h"
#include "framework/config/byte_buffer.h"
#include "framework/config/config_manager.h"
#include "framework/module/orvex_engine.h"

namespace tide {
namespace {

void CreateTables() {
    if (!ConfigManager::Exists()) OrvexEngine::CreateModule<ConfigManager>();
    const Ref<ConfigManager> manager = ConfigManager::Instance();
    for (const TableSchema* schema : GameTables()) {
        // Tables that exist are left alone, so rows set by an earlier call stay.
        if (!manager->TryGetConfig(*schema)) manager->CreateConfig(*schema);
    }
}

TableSource ReadFixture(const TableSchema& schema, std::string_view csv) {
    TableSource source(schema, [](const Place& place, const std::string& cause) {
        throw std::invalid_argument(fmt::format("{}:{}: {}", place.file, place.line, cause));
    });
    source.AddFile(schema.CfgName + " fixture", csv);
    return source;
}

int KeepText(const std::string& text) {
    CfgAutoGenerateLanguageTable row;
    // Ids follow the number of rows: with 3 texts in the table the next gets 4. That keeps them
    // unique as long as the ids present run from 1 without gaps.
    row.Id = CfgAutoGenerateLanguage::Rows().size() + 1;
    row.Lang = text;
    CfgAutoGenerateLanguage::AddTable(row);
    return row.Id;
}

}  // namespace

void LoadTables() {
    CreateTables();
    for (const LoadPair& pair : GameLoadPairs()) {
        LoadedTable(*pair.ClassType).ParseDataFromCustomData(LoadAsset<Blob>(pair.Location)->Bytes());
    }
}

void SetRows(const TableSchema& schema, std::string_view csv) {
    CreateTables();
    LoadedTable(schema).ParseDataFromCustomData(ReadFixture(schema, csv).Compile(KeepText));
}

void SetConstants(std::string_view lines) {
    CreateTables();
    const TableSchema& schema = CfgConstant::Schema();
    if (CfgConstant::Rows().empty()) SetRows(schema, "Name,Value");

    // The row is changed in place, since modules keep a pointer to it.
    auto* row = reinterpret_cast<std::byte*>(const_cast<CfgConstantTable*>(&Constants()));
    const TableSource source = ReadFixture(schema, "Name,Value\n" + std::string(lines));
    ByteBuffer buffer(ConfigDefine::TabStreamMaxLen);
    for (std::size_t i = 0; i < schema.columns.size(); ++i) {
        const SourceCell& cell = source.Rows().front()[i];
        const bool isGiven = cell.place.line > 0;
        // A constant that the text does not name keeps its present value.
        if (!isGiven) continue;
        // Each cell is written and read back at once, in step, so the next column starts with
        // nothing left over in the buffer. The read puts the value straight into the live row, at
        // the field's offset.
        WriteCell(buffer, schema.columns[i].type->kind, cell.text, KeepText);
        schema.columns[i].type->read(buffer, row + schema.columns[i].offset);
    }
}

}  // namespace tide
