#pragma once

namespace tide {

/// The folder of every picture of an object: its icon, its goods picture and its piles.
inline constexpr const char* kObjectIcons = "UITexture/IconSeafood/";

}  // namespace tide
