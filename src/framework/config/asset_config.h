#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/config/config_table.h"

namespace tide {

/// The rows of one table file, by `Id` and in file order. Features reach them through the typed `Table`.
class AssetConfig : public Object {
public:
    using RowStore = std::vector<std::shared_ptr<const ConfigTable>>;

    explicit AssetConfig(const TableSchema& schema);
    ~AssetConfig() override;

    /// Starts to load the file. Only the first call counts.
    void Load(std::string location);
    /// Whether the load has ended. A missing or bad file ends it too, with no rows or those before the fault.
    bool IsPrepare() const { return m_isPrepare; }
    /// Lets a routine `co_await` the table.
    bool IsDone() const { return m_isPrepare; }
    /// Calls back when the load has ended: at once if it already has.
    void Completed(Callback<AssetConfig&> listener);
    const std::string& Location() const { return m_location; }

    /// The row, or null with a warning.
    const ConfigTable* GetTable(int key) const;
    /// The row, or null in silence.
    const ConfigTable* TryGetTable(int key) const;
    /// The row that must exist: throws `std::out_of_range` otherwise.
    const ConfigTable& RequireTable(int key) const;
    bool ContainsKey(int key) const { return TryGetTable(key) != nullptr; }
    std::vector<int> GetKeys() const;
    std::vector<const ConfigTable*> GetValues() const;
    const RowStore& StoredRows() const { return m_rows; }

    /// Drops all rows and reads `bytes` as a table file. Throws at the first bad record, keeping the rows before it.
    void ParseDataFromCustomData(std::string_view bytes);
    /// Appends a row of this table's row class, unless its `Id` is taken.
    bool AddRow(std::shared_ptr<const ConfigTable> row);

private:
    void Handle_Completed();
    void ParseDataInternal(std::string_view bytes);
    std::shared_ptr<ConfigTable> ReadTable(ByteBuffer& buffer) const;
    std::string DescribeMissing(int key) const;

    const TableSchema& m_schema;
    std::string m_location;
    ScopedAssetHandle m_handle;
    bool m_isLoadAsset = false;
    bool m_isPrepare = false;
    Signal<AssetConfig&> m_completed;
    RowStore m_rows;
    std::unordered_map<int, const ConfigTable*> m_rowsById;
};

/// The config module's table of this class. Throws when it was never loaded.
AssetConfig& LoadedTable(const TableSchema& schema);

}  // namespace tide
