#pragma once

#include <map>
#include <span>
#include <string>

#include "bake/pictures/svg_drawing.h"

namespace tide {

/// A list of the kit's pictures (a `.pages` file) that share pages of their own, named after the list.
struct PageGroup {
    std::string name;
    Place place;
};

/// Makes the assets of all drawn pictures: sprites on shared atlas pages, and textures of their own for large sprites
/// and for pictures that ask for one. `groups` gives the kit's pictures that a list puts on pages apart, by location.
void PackPictures(Oven& oven, std::span<const PictureFacts> pictures,
                  const std::map<std::string, PageGroup, std::less<>>& groups = {});

}  // namespace tide
