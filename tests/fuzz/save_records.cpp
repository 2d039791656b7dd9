// A save record's stored text. The first byte picks the record, by its place; the rest is its JSON. The rules run
// around it as in the game, and the record is read as at a start: the text, then `OnRead` or `OnFresh`, then
// `OnCreate`, a frame's update and a write. Text that cannot be read must only start the record afresh.
//
// With TIDE_FUZZ_SEEDS set to a folder, the first call writes each record of a fresh game there, as seeds.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "data/save/data_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "support/rules.h"

namespace tide {
namespace {

std::map<int, std::string> StartAndListKeys() {
    StartRules();
    Log::SetPrintLevel(LogLevel::Error);
    std::map<int, std::string> keys;
    const char* seeds = std::getenv("TIDE_FUZZ_SEEDS");
    for (const int place : detail::RecordPlaces()) {
        const std::unique_ptr<DataBase> record = detail::ReadRecord(place);
        if (record->GetStorageKey().empty()) continue;
        keys.emplace(place, record->GetStorageKey());
        if (seeds) {
            std::ofstream(std::string(seeds) + "/" + std::string(record->GetStorageKey()))
                << char(keys.size() - 1) << record->ConvertToJson();
        }
    }
    return keys;
}

}  // namespace
}  // namespace tide

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    static const std::map<int, std::string> keys = StartAndListKeys();
    if (size == 0) return 0;
    const auto [place, key] = *std::next(keys.begin(), data[0] % keys.size());
    const std::string kept = Preferences::GetString(key);
    Preferences::SetString(key, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    {
        const std::unique_ptr<DataBase> record = detail::ReadRecord(place);
        record->OnCreate();
        record->OnUpdate();
        record->SaveLocal();
        record->ClearEventGroup();
    }
    Preferences::SetString(key, kept);
    return 0;
}
