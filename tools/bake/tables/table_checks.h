#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bake/tables/source/table_source.h"

namespace tide {

class Oven;

/// All tables by the name of their file.
using TableSources = std::map<std::string, TableSource, std::less<>>;

/// Holds every cell to the `ColumnRules` of its column, and every reward to the table that its kind names.
class TableChecks {
public:
    TableChecks(Oven& oven, const TableSources& tables) : m_oven(oven), m_tables(tables) {}

    void Run();

private:
    void CheckCell(const TableSource& table, const SourceRow& row, std::size_t column);
    /// What is wrong with a reference to `target` ("Item" or "Object.Group"); empty if nothing is.
    std::string FaultOfReference(std::string_view target, int value);
    std::string FaultOfReward(std::string_view text);
    std::set<int> ValuesOf(std::string_view target) const;

    Oven& m_oven;
    const TableSources& m_tables;
    std::map<std::string, std::set<int>, std::less<>> m_values;
};

}  // namespace tide
