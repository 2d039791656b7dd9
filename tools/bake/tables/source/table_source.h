#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/tables/source/cell_writer.h"
#include "bake/tables/source/csv.h"
#include "framework/config/table_schema.h"

namespace tide {

struct SourceCell {
    std::string text;
    Place place;
};

/// One cell for each column of the schema.
using SourceRow = std::vector<SourceCell>;

/// The rows of one table as its authors wrote them, gathered from any number of CSV files, and their compiled form.
/// docs/content.md describes the files. It needs no oven, so tests use it for their fixtures too.
class TableSource {
public:
    TableSource(const TableSchema& schema, FaultHandler report);

    void AddFile(const std::string& file, std::string_view text);
    /// Adds a row whose `Id` must be new.
    void AddRow(SourceRow row);

    const TableSchema& Schema() const { return *m_schema; }
    const std::vector<SourceRow>& Rows() const { return m_rows; }
    bool HasId(int id) const { return m_rowOfId.contains(id); }
    std::optional<std::size_t> FindColumn(std::string_view name) const;

    /// The table file.
    std::string Compile(const TextKeeper& keepText) const;

    /// Reports a fault with the cell's file and line, its row's id and its column.
    void Blame(const SourceRow& row, std::size_t column, std::string_view cause) const;

private:
    /// A file's own text for a column's empty cells.
    struct FileDefault {
        std::size_t column;
        std::string pattern;
    };

    void AddGrid(std::span<const CsvLine> lines);
    void AddNamedValues(std::span<const CsvLine> lines);
    void ReadDefault(const CsvLine& line, std::vector<FileDefault>& defaults) const;
    std::optional<std::vector<std::size_t>> ReadHeader(const CsvLine& line) const;
    std::optional<std::size_t> RequireColumn(const Place& place, std::string_view name) const;
    std::string Expand(std::string_view pattern, const SourceRow& row) const;
    void FillEmptyCells(SourceRow& row, std::span<const FileDefault> defaults) const;
    std::string_view HeaderName(std::size_t column) const;
    bool HasLanguageKeys() const;

    const TableSchema* m_schema;
    FaultHandler m_report;
    std::vector<SourceRow> m_rows;
    std::map<int, std::size_t> m_rowOfId;
};

}  // namespace tide
