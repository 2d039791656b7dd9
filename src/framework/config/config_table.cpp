/*
 * Fills a row through its columns and collects those columns, locating each member by its byte
 * distance from the `ConfigTable` base.
 */
#include "framework/config/config_table.h"

#include "framework/config/table_schema.h"

namespace tide {

void ConfigTable::ReadByte(ByteBuffer& buffer, const TableSchema& schema) {
    for (const TableColumn& column : schema.columns) {
        column.type->read(buffer, reinterpret_cast<std::byte*>(this) + column.offset);
    }
}

void ConfigTable::DeclareColumn(const char* name, void* member, const CellType& type, const ColumnRules& rules) {
    // Rows made for data carry no list, so their member initialisers register nothing.
    if (!m_columns) return;
    m_columns->push_back({name, &type, static_cast<std::byte*>(member) - reinterpret_cast<std::byte*>(this), rules});
}

}  // namespace tide
