/*
 * Makes tables from their schemas, starts their loads and finds them again. The map is keyed by
 * the schema's address, so an equal copy of a schema finds nothing, while a lookup by class name
 * walks the entries. `LoadConfigs` goes through `LoadConfig` and that through `CreateConfig`; the
 * table classes reach their rows by way of `LoadedTable`.
 */
#include "framework/config/config_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/module/orvex_log.h"

namespace tide {
namespace {

std::string NotFound(std::string_view className) {
    return "Not found config " + std::string(className);
}

}  // namespace

Routine ConfigManager::LoadConfigs(std::vector<LoadPair> pairs, float* progress, float targetProgress) {
    if (pairs.empty()) co_return;
    // Three tables from 0.2 towards 0.8 give a step of 0.2 each. The early return above keeps the
    // divisor from being zero.
    const float step = progress ? (targetProgress - *progress) / static_cast<float>(pairs.size()) : 0;
    for (const LoadPair& pair : pairs) {
        const Ref<AssetConfig> config = LoadConfig(*pair.ClassType, pair.Location);
        // Counts a table before its load is awaited, and also one that was refused. The cap stops
        // rounding from passing the target.
        if (progress) *progress = std::min(*progress + step, targetProgress);
        if (config) {
            co_await config;
        } else {
            // A refused table does not end the routine; the pairs after it are still loaded.
            co_await NextFrame();
        }
    }
}

AssetConfig* ConfigManager::LoadConfig(const TableSchema& classType, std::string location) {
    AssetConfig* config = CreateConfig(classType);
    if (config) config->Load(std::move(location));
    return config;
}

AssetConfig* ConfigManager::CreateConfig(const TableSchema& classType) {
    if (m_configs.contains(&classType)) {
        OrvexLog::Error("Config " + classType.className + " is already existed.");
        return nullptr;
    }
    std::unique_ptr<AssetConfig> config = ActivatorServices ? ActivatorServices(classType) : classType.makeTable();
    if (!config) {
        OrvexLog::Error("Config " + classType.className + " create instance  failed.");
        return nullptr;
    }
    // The map owns the table. A rehash leaves the returned pointer valid, as the table itself
    // stays in place.
    return m_configs.emplace(&classType, std::move(config)).first->second.get();
}

AssetConfig* ConfigManager::GetConfig(const TableSchema& classType) const {
    AssetConfig* config = TryGetConfig(classType);
    if (!config) OrvexLog::Error(NotFound(classType.className));
    return config;
}

AssetConfig* ConfigManager::GetConfig(std::string_view className) const {
    for (const auto& [schema, config] : m_configs) {
        if (schema->className == className) return config.get();
    }
    OrvexLog::Error(NotFound(className));
    return nullptr;
}

AssetConfig* ConfigManager::TryGetConfig(const TableSchema& classType) const {
    const auto found = m_configs.find(&classType);
    return found == m_configs.end() ? nullptr : found->second.get();
}

AssetConfig& LoadedTable(const TableSchema& schema) {
    AssetConfig* config = ConfigManager::Exists() ? ConfigManager::Instance()->TryGetConfig(schema) : nullptr;
    if (!config) throw std::runtime_error(NotFound(schema.className));
    return *config;
}

}  // namespace tide
