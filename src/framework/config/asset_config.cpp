/*
 * Reads a table file into row objects that can be looked up by key. Load requests the file,
 * Handle_Completed parses it and then tells the listeners, and ParseDataInternal builds one row
 * per record through the schema. m_rows shares ownership of the rows while m_rowsById holds plain
 * pointers to them, so AddRow, the one place that inserts, keeps the two in step.
 */
#include "framework/config/asset_config.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "framework/assets/resource_manager.h"
#include "framework/config/byte_buffer.h"
#include "framework/config/table_schema.h"
#include "framework/module/orvex_log.h"

namespace tide {
namespace {

// A 2-byte head mark and a 4-byte size. A remainder shorter than this ends the parse without an
// error.
constexpr int kRecordHeadBytes = 6;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

// The schema is kept by reference and must outlive the table.
AssetConfig::AssetConfig(const TableSchema& schema) : m_schema(schema) {}

AssetConfig::~AssetConfig() = default;

void AssetConfig::Load(std::string location) {
    // The flag stays set after a failed load, so the same object cannot be loaded again.
    if (std::exchange(m_isLoadAsset, true)) return;
    m_location = std::move(location);
    m_handle = ResourceManager::Instance()->LoadAssetAsync<Blob>(m_location);
    m_handle.Completed(Bind(this, &AssetConfig::Handle_Completed));
}

void AssetConfig::Completed(Callback<AssetConfig&> listener) {
    if (m_isPrepare) {
        listener(*this);
    } else {
        m_completed.Add(std::move(listener));
    }
}

const ConfigTable* AssetConfig::GetTable(int key) const {
    const ConfigTable* row = TryGetTable(key);
    if (!row) OrvexLog::Warning(DescribeMissing(key));
    return row;
}

const ConfigTable* AssetConfig::TryGetTable(int key) const {
    const auto found = m_rowsById.find(key);
    return found == m_rowsById.end() ? nullptr : found->second;
}

const ConfigTable& AssetConfig::RequireTable(int key) const {
    const ConfigTable* row = TryGetTable(key);
    if (!row) throw std::out_of_range(DescribeMissing(key));
    return *row;
}

std::vector<int> AssetConfig::GetKeys() const {
    std::vector<int> keys;
    for (const auto& row : m_rows) keys.push_back(row->Id);
    return keys;
}

// The pointers do not keep the rows alive, and ParseDataFromCustomData drops the table's hold on
// them.
std::vector<const ConfigTable*> AssetConfig::GetValues() const {
    std::vector<const ConfigTable*> values;
    for (const auto& row : m_rows) values.push_back(row.get());
    return values;
}

void AssetConfig::ParseDataFromCustomData(std::string_view bytes) {
    m_rowsById.clear();
    m_rows.clear();
    ParseDataInternal(bytes);
}

bool AssetConfig::AddRow(std::shared_ptr<const ConfigTable> row) {
    // On a duplicate Id neither container changes. The raw pointer is taken before the row is
    // moved from.
    if (!m_rowsById.try_emplace(row->Id, row.get()).second) return false;
    m_rows.push_back(std::move(row));
    return true;
}

void AssetConfig::Handle_Completed() {
    if (const Asset<Blob> file = m_handle->AssetObject<Blob>()) {
        try {
            ParseDataInternal(file->Bytes());
        } catch (const std::exception& error) {
            OrvexLog::Error(fmt::format("Failed to parse config {}. Error : {}", m_location, error.what()));
        }
    }
    // Released after the parse, because ByteBuffer wraps the file's bytes without copying them.
    m_handle.Release();
    // Set before the listeners run: one that calls Completed again is answered at once instead of
    // joining the signal being raised.
    m_isPrepare = true;
    m_completed(*this);
}

void AssetConfig::ParseDataInternal(std::string_view bytes) {
    ByteBuffer buffer(bytes);
    for (int line = 1; buffer.IsReadable(kRecordHeadBytes); ++line) {
        if (buffer.ReadShort() != ConfigDefine::TabStreamHead) {
            Fail("Table stream head is invalid. File is {0} , tab line is {1}", m_location, line);
        }
        // The size is only checked: the next record begins where this row's last cell ends.
        const int size = buffer.ReadInt();
        // With a size of 40 and 30 bytes left after the head, the record is refused before a row
        // is made.
        if (!buffer.IsReadable(size) || size > ConfigDefine::TabStreamMaxLen) {
            Fail("Table stream size is invalid. File is {0}, tab line {1}", m_location, line);
        }

        std::shared_ptr<ConfigTable> row;
        try {
            row = ReadTable(buffer);
        } catch (const std::exception& error) {
            // Adds the file and the record number, counted from 1, which ReadTable does not know.
            Fail("ReadTab falied. File is {0}, tab line {1}. Error : {2}", m_location, line, error.what());
        }
        // AddRow gets a copy of the pointer, so row->Id is still there for the message.
        if (!AddRow(row)) {
            Fail("The tab key is already exist. Type is {0}, file is {1}, key is {2}", m_schema.className, m_location,
                 row->Id);
        }
    }
}

std::shared_ptr<ConfigTable> AssetConfig::ReadTable(ByteBuffer& buffer) const {
    std::shared_ptr<ConfigTable> row = m_schema.makeRow();
    row->ReadByte(buffer, m_schema);
    return row;
}

std::string AssetConfig::DescribeMissing(int key) const {
    // A table filled from custom data has no file to name.
    const std::string& file = m_location.empty() ? m_schema.className : m_location;
    return fmt::format("Faild to get table. File is {0}, key is {1}", file, key);
}

}  // namespace tide
