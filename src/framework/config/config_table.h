#pragma once

#include <cstddef>
#include <vector>

#include "framework/config/cell.h"

namespace tide {

struct TableSchema;

/// What the baker checks in a column, beyond the form of its cells.
struct ColumnRules {
    /// Every number above 0 names a row of this table ("Item"), or a value of one of its columns ("Object.Group").
    const char* refers = nullptr;
    /// Every text that is not empty, put behind this prefix, is the location of an asset.
    const char* asset = nullptr;
    /// The source text of a cell that is left out or empty.
    const char* fallback = nullptr;
    /// A list that is read by position needs this many items.
    int minItems = 0;
};

/// One column of a table, as both the baker and the reader know it.
struct TableColumn {
    const char* name;
    const CellType* type;
    std::ptrdiff_t offset;  ///< Of its member, from the row's `ConfigTable`.
    ColumnRules rules;
};

/// The base of every table's row. A row class is a plain struct of `TIDE_COLUMN`s in file order, and that is the only
/// place where they are written down: to learn the columns, the schema builds one row whose members announce
/// themselves.
class ConfigTable {
public:
    /// How the first cell is stored. A row class may hide this with its own.
    static constexpr const CellType* kIdCell = &kIntCell;

    int Id = 0;

    ConfigTable() = default;
    /// Starts the row that adds its columns to `columns` as its members are initialised.
    explicit ConfigTable(std::vector<TableColumn>& columns) : m_columns(&columns) {}

    /// Reads all cells, `Id` first. `schema` must be that of this row's class.
    void ReadByte(ByteBuffer& buffer, const TableSchema& schema);

protected:
    void DeclareColumn(const char* name, void* member, const CellType& type, const ColumnRules& rules);

private:
    std::vector<TableColumn>* m_columns = nullptr;
};

}  // namespace tide

/// Declares the next column of a row: its type, its name and, optionally, members of `ColumnRules`.
#define TIDE_COLUMN(Type, Name, ...) TIDE_COLUMN_OF(Type, Name, CellOf(&Name), __VA_ARGS__)

/// The same for a column whose cell type does not follow from its member's type.
#define TIDE_COLUMN_OF(Type, Name, cell, ...) Type Name = (DeclareColumn(#Name, &Name, cell, {__VA_ARGS__}), Type())
