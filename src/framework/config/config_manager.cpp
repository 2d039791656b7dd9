#include <stdexcept>

#include "framework/config/asset_config.h"
#include "framework/config/table_schema.h"

namespace tide {

AssetConfig& LoadedTable(const TableSchema& schema) {
    throw std::runtime_error("Not found config " + schema.className);
}

}  // namespace tide
