#pragma once

#include <span>

#include "bake/pictures/svg_drawing.h"

namespace tide {

/// Makes the assets of all drawn pictures: sprites on shared atlas pages, and textures of their own for large sprites
/// and for pictures that ask for one.
void PackPictures(Oven& oven, std::span<const PictureFacts> pictures);

}  // namespace tide
