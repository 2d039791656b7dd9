#pragma once

#include <string_view>

#include "data/config/object_icons.h"

namespace tide {

class Image;

/// Empties the image and shows the sprite at `folder` + `name` once it has loaded. The image holds the load, so only
/// its latest request is ever shown, and the sprite is released with it.
void ShowLateSprite(Image& image, std::string_view folder, std::string_view name);

}  // namespace tide
