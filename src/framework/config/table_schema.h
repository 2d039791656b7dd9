#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/config/config_table.h"

namespace tide {

class AssetConfig;

/// A table file is a sequence of records and nothing else: a 16-bit mark, a 32-bit size, then the row's cells.
namespace ConfigDefine {
constexpr int TabStreamHead = 0x2B2B;
constexpr int TabStreamMaxLen = 262144;     ///< The largest row.
constexpr int CfgStreamMaxLen = 134217728;  ///< The largest file; the reader does not check it.
}  // namespace ConfigDefine

/// A table class as a value: its names, its columns, and how to make the table and its rows.
struct TableSchema {
    std::string className;             ///< "CfgItem".
    std::string CfgName;               ///< "Item", the name of its file.
    std::vector<TableColumn> columns;  ///< In file order, `Id` first.
    std::unique_ptr<AssetConfig> (*makeTable)();
    std::shared_ptr<ConfigTable> (*makeRow)();

    template <class Config>
    static TableSchema Of(std::string className, std::string name);
};

/// One table to load, and from where.
struct LoadPair {
    const TableSchema* ClassType;
    std::string Location;
};

template <class Config>
TableSchema TableSchema::Of(std::string className, std::string name) {
    using Row = typename Config::RowType;
    static_assert(std::is_aggregate_v<Row>, "A row class has no constructor and no virtual function.");

    // `Id` is the first member of a base without virtual functions, so it lies at the row's start.
    std::vector<TableColumn> columns = {{"Id", Row::kIdCell, 0, {}}};
    [[maybe_unused]] const Row announcer{{ConfigTable(columns)}};
    return {std::move(className), std::move(name), std::move(columns),
            []() -> std::unique_ptr<AssetConfig> { return std::make_unique<Config>(); },
            []() -> std::shared_ptr<ConfigTable> { return std::make_shared<Row>(); }};
}

}  // namespace tide

/// Gives a table that `TIDE_TABLE` declared its schema. Goes into one source file.
#define TIDE_DEFINE_TABLE(Config, name)                                            \
    const TableSchema& Config::Schema() {                                          \
        static const TableSchema kSchema = TableSchema::Of<Config>(#Config, name); \
        return kSchema;                                                            \
    }
