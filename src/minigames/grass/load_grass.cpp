/*
 * Finds a scene's layout file and has `GrassSave::Read` decode it, turning each failure handled
 * here into an empty result.
 */
#include "minigames/grass/load_grass.h"

#include <stdexcept>

#include "engine/assets/asset.h"
#include "framework/module/orvex_log.h"

namespace tide::LoadGrass {

std::optional<PaintData> LoadGrassData(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::string location = std::string(kFolder).append(name);
    const Asset<Blob> file = TryLoadAsset<Blob>(location);
    if (!file) return std::nullopt;
    try {
        // `Read` rethrows `std::out_of_range` as `std::runtime_error`, so the one handler below
        // also covers a file that is cut short.
        return GrassSave::Read(file->Bytes());
    } catch (const std::runtime_error& damage) {
        OrvexLog::Error("[Game] " + location + ": " + damage.what());
        return std::nullopt;
    }
}

}  // namespace tide::LoadGrass
