#pragma once

#include <string_view>

#include "data/config/object_icons.h"

namespace tide {

class Image;

/// Empties the image and shows the sprite at `folder` + `name` once it has loaded. The image holds the load, so only
/// its latest request is ever shown, and the sprite is released with it.
void ShowLateSprite(Image& image, std::string_view folder, std::string_view name);

/// As ShowLateSprite, then sets the image to the sprite's own size and scales it evenly to fit `width` by `height`,
/// at most `scaleLimit` times.
void ShowLateSpriteFitted(Image& image, std::string_view folder, std::string_view name, float width, float height,
                          float scaleLimit);

}  // namespace tide
