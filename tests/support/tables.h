#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/config/table.h"

/// Config tables for tests of rules, with no window and no boot. Each function makes the config module, with all tables
/// empty, if there is none yet. Replacing rows frees the old ones, so do it before making whatever keeps rows.
namespace tide {

/// Fills every table with the game's baked rows.
void LoadTables();

/// Replaces a table's rows by those of a CSV text, written like a file of `content/`. Throws at a fault.
void SetRows(const TableSchema& schema, std::string_view csv);

///     SetRows<CfgItem>("Id,Value\n1001,5");
template <class Config>
void SetRows(std::string_view csv) {
    SetRows(Config::Schema(), csv);
}

template <class Config>
void SetRows(std::initializer_list<typename Config::RowType> rows) {
    SetRows(Config::Schema(), "");
    for (const auto& row : rows) Config::AddTable(row);
}

/// Changes some constants and keeps the others, which are 0 unless the tables were loaded.
///
///     SetConstants("MaxChance,5\nRefreshTime,5;0;0");
void SetConstants(std::string_view lines);

}  // namespace tide
