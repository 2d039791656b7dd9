/*
 * Expands the single table list twice, once to define each table and once to collect the schema
 * addresses, from which the load pairs are built in the same order.
 */
#include "data/config/game_tables.h"

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/guide_tables.h"
#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "data/config/worker_tables.h"

namespace tide {

#define TIDE_DEFINE_GAME_TABLE(Name) TIDE_DEFINE_TABLE(Cfg##Name, #Name)
TIDE_GAME_TABLES(TIDE_DEFINE_GAME_TABLE)

std::span<const TableSchema* const> GameTables() {
#define TIDE_SCHEMA_ADDRESS(Name) &Cfg##Name::Schema(),
    // Static, so the returned span stays valid after the call. `EConfigType` starts with `None`,
    // so a table's index here is its enumerator minus 1: `Activity` is 2 there, 1 here.
    static const TableSchema* const kTables[] = {TIDE_GAME_TABLES(TIDE_SCHEMA_ADDRESS)};
    return kTables;
}

std::vector<LoadPair> GameLoadPairs() {
    std::vector<LoadPair> pairs;
    for (const TableSchema* table : GameTables()) pairs.push_back({table, "Config/" + table->CfgName});
    return pairs;
}

}  // namespace tide
