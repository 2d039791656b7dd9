#pragma once

#include <string_view>

namespace tide {

class Image;

/// Where the icons of goods and items are.
constexpr std::string_view kItemIconFolder = "UITexture/IconSeafood/";

/// Empties the image and shows the sprite at `folder` + `name` once it has loaded. The image holds the load, so only
/// its latest request is ever shown, and the sprite is released with it.
void ShowLateSprite(Image& image, std::string_view folder, std::string_view name);

}  // namespace tide
