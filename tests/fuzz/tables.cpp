// A table file of the config module. The first byte picks the table, by its place in the game's list; the rest is
// the file. The game's own texts are loaded first, as at boot, since localised cells look them up as they are read.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "data/config/game_tables.h"
#include "engine/assets/asset.h"
#include "framework/config/config_manager.h"
#include "framework/module/orvex_engine.h"
#include "platform/log.h"

namespace tide {
namespace {

void CreateTables() {
    Log::SetPrintLevel(LogLevel::Error);
    OrvexEngine::CreateModule<ConfigManager>();
    for (const TableSchema* schema : GameTables()) ConfigManager::Instance()->CreateConfig(*schema);
    for (const LoadPair& pair : GameLoadPairs()) {
        if (pair.ClassType->CfgName != "AutoGenerateLanguage" && pair.ClassType->CfgName != "Language") continue;
        LoadedTable(*pair.ClassType).ParseDataFromCustomData(LoadAsset<Blob>(pair.Location)->Bytes());
    }
}

}  // namespace
}  // namespace tide

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    static const bool created = (CreateTables(), true);
    (void)created;
    if (size == 0) return 0;
    const TableSchema& schema = *GameTables()[data[0] % GameTables().size()];
    AssetConfig& table = LoadedTable(schema);
    try {
        table.ParseDataFromCustomData(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const std::runtime_error&) {
    }
    for (const int key : table.GetKeys()) {
        if (table.TryGetTable(key) == nullptr) throw std::logic_error("a row that was read is not found by its key");
    }
    return 0;
}
