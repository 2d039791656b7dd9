/*
 * Collects the rows of one table from its source files and compiles them into a binary stream.
 * AddFile reads either a grid under a header or, for the table of constants, a list of names and
 * values. Both store rows through AddRow, which refuses an id already seen, also in an earlier
 * file. Empty cells are filled before a row is stored, so Compile only has to write them. Faults
 * go to the report handler with their place; if it returns, work goes on with what can still be
 * read.
 */
#include "bake/tables/source/table_source.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/localisation.h"
#include "framework/config/byte_buffer.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr std::string_view kDefaultMark = "default";
constexpr std::array<std::string_view, 3> kLanguageHeader = {"Key", "Text", "Comment"};

std::string Where(const SourceCell& cell) {
    return fmt::format("{}:{}", cell.place.file, cell.place.line);
}

// A record is a mark, the row's size in bytes and then the row. The size does not count the six
// bytes of the head.
void AppendRecord(std::string& file, std::string_view row) {
    ByteBuffer head(static_cast<int>(sizeof(std::int16_t) + sizeof(std::int32_t)));
    head.WriteShort(ConfigDefine::TabStreamHead);
    head.WriteInt(static_cast<int>(row.size()));
    file.append(head.Written()).append(row);
}

}  // namespace

// Keeps a pointer to the schema, which must outlive this object.
TableSource::TableSource(const TableSchema& schema, FaultHandler report)
    : m_schema(&schema), m_report(std::move(report)) {}

void TableSource::AddFile(const std::string& file, std::string_view text) {
    const std::vector<CsvLine> lines = ReadCsv(file, text, m_report);
    // A file of only blank lines and comments adds nothing; past this point front() is valid.
    if (lines.empty()) return;
    // Compares addresses: only the schema object of CfgConstant itself is meant, not an equal one.
    if (m_schema == &CfgConstant::Schema()) {
        AddNamedValues(lines);
    } else {
        AddGrid(lines);
    }
}

void TableSource::AddRow(SourceRow row) {
    const std::string& key = row[0].text;
    if (key.empty()) return m_report(row[0].place, fmt::format("the row has no {}", HeaderName(0)));
    // Language tables are keyed by the hash of their key, so two different keys can clash; the
    // message below tells that apart from a repeated key.
    const std::optional<int> id = HasLanguageKeys() ? LanguageHash(key) : ParseNumber<int>(key);
    if (!id) return Blame(row, 0, "not a whole number");

    // The size is the index that the row gets if its id is new. Otherwise the first row stays and
    // this one is reported and dropped.
    const auto [earlier, isNew] = m_rowOfId.try_emplace(*id, m_rows.size());
    if (isNew) return m_rows.push_back(std::move(row));
    const SourceCell& other = m_rows[earlier->second][0];
    Blame(row, 0,
          HasLanguageKeys() && other.text != key
              ? fmt::format("has the same hash as {} at {}", other.text, Where(other))
              : fmt::format("already given at {}", Where(other)));
}

std::optional<std::size_t> TableSource::FindColumn(std::string_view name) const {
    for (std::size_t column = 0; column < m_schema->columns.size(); ++column) {
        if (HeaderName(column) == name) return column;
    }
    return std::nullopt;
}

// Writes rows in the order they were added. After a fault the remaining cells are still tried, to
// report more at once, and the row is appended without the failed cell; the result is therefore of
// use only if nothing was reported.
std::string TableSource::Compile(const TextKeeper& keepText) const {
    std::string file;
    ByteBuffer cells(ConfigDefine::TabStreamMaxLen);
    for (const SourceRow& row : m_rows) {
        cells.Clear();
        for (std::size_t column = 0; column < row.size(); ++column) {
            try {
                // WriteCell's std::invalid_argument is a std::logic_error, so the handler below
                // catches it.
                WriteCell(cells, m_schema->columns[column].type->kind, row[column].text, keepText);
            } catch (const std::logic_error& error) {
                Blame(row, column, error.what());
            }
        }
        AppendRecord(file, cells.Written());
    }
    return file;
}

void TableSource::Blame(const SourceRow& row, std::size_t column, std::string_view cause) const {
    m_report(row[column].place, fmt::format("row {}, column {}: {}", row[0].text, HeaderName(column), cause));
}

void TableSource::AddGrid(std::span<const CsvLine> lines) {
    std::vector<FileDefault> defaults;
    // Default lines count only above the header, and hold for this file alone. ReadCsv gives each
    // line at least one cell, so cells[0] exists.
    for (; !lines.empty() && lines.front().cells[0] == kDefaultMark; lines = lines.subspan(1))
        ReadDefault(lines.front(), defaults);
    if (lines.empty()) return;
    const auto header = ReadHeader(lines.front());
    // Without a good header no cell can be placed, so the whole file is left out.
    if (!header) return;

    for (const CsvLine& line : lines.subspan(1)) {
        // Fewer cells than the header are fine: the missing ones stay empty and may be filled by
        // defaults.
        if (line.cells.size() > header->size()) {
            m_report(line.place, fmt::format("{} cells under a header of {}; a text with a comma needs quotes",
                                             line.cells.size(), header->size()));
            continue;
        }
        // A row has a cell for each column of the schema, in the schema's order. Under a header
        // that names columns 2 and 0, the line's first cell goes to row[2] and its second to
        // row[0].
        SourceRow row(m_schema->columns.size(), {"", line.place});
        for (std::size_t i = 0; i < line.cells.size(); ++i) row[(*header)[i]].text = line.cells[i];
        FillEmptyCells(row, defaults);
        AddRow(std::move(row));
    }
}

// The table has a single row with a column for each constant, and each line of the file sets one
// cell of it.
void TableSource::AddNamedValues(std::span<const CsvLine> lines) {
    const Place wholeFile{lines.front().place.file};
    if (lines.front().cells != std::vector<std::string>{"Name", "Value"}) {
        return m_report(lines.front().place, "the header must be Name,Value");
    }
    // The first file makes the row, with the fallbacks filled in; later files set cells of the
    // same row.
    if (m_rows.empty()) {
        SourceRow row(m_schema->columns.size(), {"", wholeFile});
        row[0].text = std::to_string(CfgConstantTable::kOnlyId);
        FillEmptyCells(row, {});
        AddRow(std::move(row));
    }

    for (const CsvLine& line : lines.subspan(1)) {
        const auto column = RequireColumn(line.place, line.cells[0]);
        if (!column) continue;
        SourceCell& cell = m_rows.front()[*column];
        // Column 0 holds the row's id, which a file may not set. Testing the count first also
        // makes cells[1] valid in the last branch.
        if (line.cells.size() != 2 || *column == 0) {
            m_report(line.place, "expected the name of a constant and one value");
        } else if (cell.place.line != 0) {
            m_report(line.place, fmt::format("{} is already given at {}", line.cells[0], Where(cell)));
        } else {
            cell = {line.cells[1], line.place};
        }
    }
}

void TableSource::ReadDefault(const CsvLine& line, std::vector<FileDefault>& defaults) const {
    if (line.cells.size() != 3) return m_report(line.place, "expected default,<column>,<text>");
    // The text is kept as a pattern, since what it refers to differs from row to row.
    if (const auto column = RequireColumn(line.place, line.cells[1])) defaults.push_back({*column, line.cells[2]});
}

std::optional<std::vector<std::size_t>> TableSource::ReadHeader(const CsvLine& line) const {
    std::vector<std::size_t> header;
    for (const std::string& name : line.cells) {
        const auto column = RequireColumn(line.place, name);
        if (!column) return std::nullopt;
        // A column named twice would let one cell overwrite the other.
        if (std::ranges::count(header, *column) > 0) {
            m_report(line.place, fmt::format("column {} is named twice", name));
            return std::nullopt;
        }
        header.push_back(*column);
    }
    return header;
}

std::optional<std::size_t> TableSource::RequireColumn(const Place& place, std::string_view name) const {
    const auto column = FindColumn(name);
    if (!column) m_report(place, fmt::format("table {} has no column \"{}\"", m_schema->CfgName, name));
    return column;
}

// Replaces each ${column} with that cell's text: "icon_${Id}" gives "icon_7" where Id is 7.
// Inserted text is not searched again, and an unknown column is reported and leaves nothing.
std::string TableSource::Expand(std::string_view pattern, const SourceRow& row) const {
    std::string text;
    while (true) {
        const std::size_t open = pattern.find("${");
        const std::size_t close = pattern.find('}', open);
        // Covers both ends of the search: without "${", `open` is npos, and so is `close`. An
        // unclosed "${" is kept as plain text.
        if (close == pattern.npos) return text.append(pattern);
        text += pattern.substr(0, open);
        if (const auto column = RequireColumn(row[0].place, pattern.substr(open + 2, close - open - 2)))
            text += row[*column].text;
        pattern.remove_prefix(close + 1);
    }
}

// File defaults come first, in the order of their lines, so a pattern can use a cell that an
// earlier one filled. The schema's fallbacks come last, so a pattern sees a cell still waiting for
// its fallback as empty.
void TableSource::FillEmptyCells(SourceRow& row, std::span<const FileDefault> defaults) const {
    for (const auto& [column, pattern] : defaults) {
        if (row[column].text.empty()) row[column].text = Expand(pattern, row);
    }
    for (std::size_t column = 0; column < row.size(); ++column) {
        // A null fallback means that the column has none.
        const char* fallback = m_schema->columns[column].rules.fallback;
        if (fallback && row[column].text.empty()) row[column].text = fallback;
    }
}

// Used for finding columns as well as for messages, so both go by the names in the file. The at()
// throws past the third column of a language table.
std::string_view TableSource::HeaderName(std::size_t column) const {
    return HasLanguageKeys() ? kLanguageHeader.at(column) : m_schema->columns[column].name;
}

// The kind of the first column decides, so the schema needs at least one column.
bool TableSource::HasLanguageKeys() const {
    return m_schema->columns[0].type->kind == CellKind::LanguageKey;
}

}  // namespace tide
