#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "framework/config/asset_config.h"
#include "framework/config/table_schema.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// Loads the config tables at boot and owns them for the rest of the run. Features rarely need it: they reach rows
/// through the table classes, as in `CfgItem::Get(id)`.
class ConfigManager final : public ModuleSingleton<ConfigManager> {
public:
    /// Loads the tables one at a time, in order. Each raises `*progress` by an equal step towards `targetProgress`;
    /// `progress` may be null, and otherwise has to outlive the routine.
    Routine LoadConfigs(std::vector<LoadPair> pairs, float* progress = nullptr, float targetProgress = 1);

    /// Creates a table and starts its load. Null, with an error, when it exists already or cannot be made.
    AssetConfig* LoadConfig(const TableSchema& classType, std::string location);
    /// The same without the load, for a table that gets its rows from `ParseDataFromCustomData`.
    AssetConfig* CreateConfig(const TableSchema& classType);

    /// Each form gives null, with an error, for a table that was never loaded.
    template <class T>
    T* GetConfig() const {
        return static_cast<T*>(GetConfig(T::Schema()));
    }
    AssetConfig* GetConfig(const TableSchema& classType) const;
    AssetConfig* GetConfig(std::string_view className) const;
    /// Null in silence.
    AssetConfig* TryGetConfig(const TableSchema& classType) const;

    /// Makes the tables in place of their constructors, when set.
    std::function<std::unique_ptr<AssetConfig>(const TableSchema&)> ActivatorServices;

private:
    std::unordered_map<const TableSchema*, std::unique_ptr<AssetConfig>> m_configs;
};

}  // namespace tide
