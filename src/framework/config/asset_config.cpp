#include "framework/config/asset_config.h"

#include <stdexcept>

#include "framework/config/byte_buffer.h"
#include "framework/config/table_schema.h"
#include "platform/log.h"

namespace tide {
namespace {

constexpr int kRecordHeadBytes = 6;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

AssetConfig::AssetConfig(const TableSchema& schema) : m_schema(schema) {}

AssetConfig::~AssetConfig() = default;

const ConfigTable* AssetConfig::GetTable(int key) const {
    const ConfigTable* row = TryGetTable(key);
    if (!row) Log::Write(LogLevel::Warning, DescribeMissing(key));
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
    if (!m_rowsById.try_emplace(row->Id, row.get()).second) return false;
    m_rows.push_back(std::move(row));
    return true;
}

void AssetConfig::ParseDataInternal(std::string_view bytes) {
    ByteBuffer buffer(bytes);
    for (int line = 1; buffer.IsReadable(kRecordHeadBytes); ++line) {
        if (buffer.ReadShort() != ConfigDefine::TabStreamHead) {
            Fail("Table stream head is invalid. File is {0} , tab line is {1}", m_location, line);
        }
        // The size is only checked: the next record begins where this row's last cell ends.
        const int size = buffer.ReadInt();
        if (!buffer.IsReadable(size) || size > ConfigDefine::TabStreamMaxLen) {
            Fail("Table stream size is invalid. File is {0}, tab line {1}", m_location, line);
        }

        std::shared_ptr<ConfigTable> row;
        try {
            row = ReadTable(buffer);
        } catch (const std::exception& error) {
            Fail("ReadTab falied. File is {0}, tab line {1}. Error : {2}", m_location, line, error.what());
        }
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
    return fmt::format("Faild to get table. File is {0}, key is {1}", m_location, key);
}

}  // namespace tide
