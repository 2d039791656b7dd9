/*
 * Gives bake code typed access to one config table straight from its CSV sources. The constructor
 * gathers the files and indexes the rows by id, and the getters then read cells by column name,
 * turning an unreadable number into 0.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/oven.h"
#include "bake/tables/source/table_source.h"
#include "platform/parse.h"

namespace tide {

/// One table as its CSV files hold it, read before the tables are baked. Faults are the table kind's to report.
class AuthoredTable {
public:
    AuthoredTable(const Oven& oven, const TableSchema& schema)
        : m_table(schema, [](const Place&, const std::string&) {}) {
        const std::string location = "Config/" + schema.CfgName;
        for (const Source& source : oven.Sources()) {
            if (source.location == location && source.extension == ".csv") m_table.AddFile(source.path, source.bytes);
        }
        for (const SourceRow& row : m_table.Rows()) {
            // The first row with an id wins, as emplace leaves an existing entry alone. A row
            // whose id is no number can be reached through Rows only.
            if (const auto id = ParseNumber<int>(row[0].text)) m_rows.emplace(*id, &row);
        }
    }

    const SourceRow* Find(int id) const {
        const auto found = m_rows.find(id);
        return found == m_rows.end() ? nullptr : found->second;
    }
    const std::vector<SourceRow>& Rows() const { return m_table.Rows(); }

    std::string_view Text(const SourceRow& row, std::string_view column) const {
        // The column must be one that the table has, because the lookup is dereferenced unchecked.
        return row[*m_table.FindColumn(column)].text;
    }
    int Int(const SourceRow& row, std::string_view column) const {
        return ParseNumber<int>(Text(row, column)).value_or(0);
    }
    float Float(const SourceRow& row, std::string_view column) const {
        return ParseNumber<float>(Text(row, column)).value_or(0);
    }
    std::vector<int> Ints(const SourceRow& row, std::string_view column) const {
        std::vector<int> values;
        const std::string_view text = Text(row, column);
        if (text.empty()) return values;
        // A bad item becomes 0 and keeps its place: "3;x;5" gives 3, 0, 5.
        for (const std::string_view item : Split(text, ';')) values.push_back(ParseNumber<int>(item).value_or(0));
        return values;
    }

private:
    TableSource m_table;
    std::map<int, const SourceRow*> m_rows;
};

}  // namespace tide
