#pragma once

#include <cstdint>
#include <optional>

#include "bake/pictures/picture.h"

// The loops over single pixels. This pair of files is compiled optimised in every preset.
namespace tide {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

/// Changes of colour, applied in the order of the members.
struct Recolouring {
    /// Repaints in this colour and keeps the shading.
    std::optional<Rgb> tint;
    float hueDegrees = 0;
    float saturation = 1;
    float lightness = 1;
    /// Replaces every colour.
    std::optional<Rgb> fill;
};

void Recolour(Picture& picture, const Recolouring& change);

/// To and from the drawing library's form: one word a pixel, alpha in the top byte, colours multiplied by it.
void Premultiply(const Picture& picture, std::uint32_t* words);
Picture FromPremultiplied(const std::uint32_t* words, int width, int height);

/// Gives the clear pixels near visible ones their neighbours' colour, so that filtering makes no dark fringe.
void BleedColours(Picture& picture);

/// Copies the picture into the page and repeats its outermost pixels `margin` times all round.
void Stamp(Picture& page, const Picture& picture, int left, int top, int margin);

}  // namespace tide
