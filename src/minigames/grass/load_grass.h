#pragma once

#include <optional>
#include <string_view>

#include "minigames/grass/paint_data.h"

namespace tide {

/// Reads the grass layouts of the scenes.
namespace LoadGrass {

inline constexpr std::string_view kFolder = "GrassProgram/";

/// The layout "GrassProgram/<name>"; none when the scene has no such file or the file no layout. A damaged file is
/// logged and gives none, so the level plays without grass.
std::optional<PaintData> LoadGrassData(std::string_view name);

}  // namespace LoadGrass
}  // namespace tide
