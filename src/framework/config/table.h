#pragma once

#include <memory>
#include <vector>

#include "framework/config/asset_config.h"
#include "framework/config/row_list.h"

namespace tide {

/// A table class. Its static functions are the typed way to the rows that the config module loaded; the rows stay
/// where they are for the whole run, so pointers to them may be kept.
///
///     const CfgItemTable& coins = CfgItem::Get(1001);
///     if (const CfgLevelTable* next = CfgLevel::TryFind(id + 1)) ...
///     for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, sceneId)) ...
template <class Config, class Row>
class Table : public AssetConfig {
public:
    using RowType = Row;

    Table() : AssetConfig(Config::Schema()) {}

    /// A row that must exist: throws otherwise.
    static const Row& Get(int id) { return static_cast<const Row&>(Loaded().RequireTable(id)); }
    /// The row, or null with a warning (`GetTable`).
    static const Row* Find(int id) { return static_cast<const Row*>(Loaded().GetTable(id)); }
    /// The row, or null in silence (`TryGetTable`).
    static const Row* TryFind(int id) { return static_cast<const Row*>(Loaded().TryGetTable(id)); }
    static bool Has(int id) { return Loaded().ContainsKey(id); }
    /// All rows in file order.
    static RowList<Row> Rows() { return RowList<Row>(Loaded().StoredRows()); }

    /// The first row in file order that holds `value` in `column`, or null.
    static const Row* First(int Row::*column, int value) {
        for (const Row& row : Rows()) {
            if (row.*column == value) return &row;
        }
        return nullptr;
    }

    /// All such rows in file order.
    static std::vector<const Row*> Where(int Row::*column, int value) {
        std::vector<const Row*> rows;
        for (const Row& row : Rows()) {
            if (row.*column == value) rows.push_back(&row);
        }
        return rows;
    }

    /// Appends a row made in code, unless its `Id` is taken.
    static void AddTable(const Row& row) { Loaded().AddRow(std::make_shared<Row>(row)); }

private:
    static AssetConfig& Loaded() { return LoadedTable(Config::Schema()); }
};

}  // namespace tide

/// Declares the table class `Config`, whose rows are the struct of the same name followed by "Table".
#define TIDE_TABLE(Config)                               \
    struct Config final : Table<Config, Config##Table> { \
        static const TableSchema& Schema();              \
    }
