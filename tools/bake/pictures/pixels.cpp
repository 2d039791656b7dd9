/*
 * Works on the raw pixels of pictures: recolouring, conversion to and from premultiplied words,
 * and preparing edges for texture filtering. The byte string of a picture is viewed in place as
 * pixels, so changes go straight into it. Recolouring takes each visible pixel through hue,
 * saturation and lightness and back, and leaves its alpha as it was.
 */
#include "bake/pictures/pixels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tide {
namespace {

// The order and size of the members must match the four bytes a pixel of Picture::rgba, which is
// cast to this.
struct Pixel {
    std::uint8_t r, g, b, a;
};

struct Hsl {
    float hue;  // In sixths of a turn.
    float saturation;
    float lightness;
};

std::span<Pixel> PixelsOf(Picture& picture) {
    return {reinterpret_cast<Pixel*>(picture.rgba.data()), picture.rgba.size() / sizeof(Pixel)};
}

std::span<const Pixel> PixelsOf(const Picture& picture) {
    return {reinterpret_cast<const Pixel*>(picture.rgba.data()), picture.rgba.size() / sizeof(Pixel)};
}

Rgb ColourOf(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
}

std::uint8_t ToByte(float share) {
    // The share is never negative here, so adding a half rounds to the nearest, and quicker than a call.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

float Brightness(Rgb c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Orange (1, 0.5, 0) has a range of 1 and gives hue 0.5, saturation 1 and lightness 0.5. The hue
// is negative for reds that lean to blue; ToRgb wraps it.
Hsl ToHsl(Rgb c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float range = high - low;
    // Greys have no hue, and leaving here also avoids dividing by zero, here and in the
    // saturation.
    if (range <= 0) return {0, 0, high};
    const float hue = high == c.r   ? (c.g - c.b) / range
                      : high == c.g ? (c.b - c.r) / range + 2
                                    : (c.r - c.g) / range + 4;
    return {hue, range / (1 - std::abs(high + low - 1)), (high + low) / 2};
}

Rgb ToRgb(Hsl c) {
    const float lightness = std::clamp(c.lightness, 0.0f, 1.0f);
    // The furthest a channel may go from the lightness without leaving 0 to 1.
    const float reach = std::clamp(c.saturation, 0.0f, 1.0f) * std::min(lightness, 1 - lightness);
    const auto channel = [&](float start) {
        const float twelfths = start + c.hue * 2;
        // Wraps into 0 to 12 by rounding down, so negative hues and turns beyond a full circle
        // work too: -1 becomes 11.
        const float k = twelfths - 12 * std::floor(twelfths / 12);
        return lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0f, 1.0f);
    };
    return {channel(0), channel(8), channel(4)};
}

// Weighted by alpha, so faint edge pixels count for little and clear ones not at all. A wholly
// clear picture gives 0.
float MeanBrightness(std::span<const Pixel> pixels) {
    double sum = 0, weight = 0;
    for (const Pixel pixel : pixels) {
        sum += Brightness(ColourOf(pixel)) * pixel.a;
        weight += pixel.a;
    }
    return weight > 0 ? static_cast<float>(sum / weight) : 0;
}

}  // namespace

void Recolour(Picture& picture, const Recolouring& change) {
    constexpr float kTintContrast = 0.8f;
    // Measured before the loop, which overwrites the pixels it is taken from.
    const float mean = change.tint ? MeanBrightness(PixelsOf(picture)) : 0;
    const Hsl tint = ToHsl(change.tint.value_or(Rgb{}));
    for (Pixel& pixel : PixelsOf(picture)) {
        if (pixel.a == 0) continue;
        Hsl hsl = ToHsl(ColourOf(pixel));
        if (change.tint) {
            // The picture's average becomes the tint itself, however light or dark the original was.
            hsl = tint;
            // With a mean of 0.5 and a tint of lightness 0.4, a pixel of brightness 0.75 gets 0.4
            // + 0.25 * 0.8 = 0.6.
            hsl.lightness += (Brightness(ColourOf(pixel)) - mean) * kTintContrast;
        }
        hsl.hue += change.hueDegrees / 60;
        hsl.saturation *= change.saturation;
        hsl.lightness *= change.lightness;
        const Rgb colour = change.fill ? *change.fill : ToRgb(hsl);
        pixel = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), pixel.a};
    }
}

// The target must have room for one word for each pixel. Adding 127 rounds to the nearest: 200 at
// alpha 128 becomes 100.
void Premultiply(const Picture& picture, std::uint32_t* words) {
    for (const Pixel pixel : PixelsOf(picture)) {
        const std::uint32_t alpha = pixel.a;
        const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        *words++ = alpha << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
    }
}

// Expects rows without gaps between them. The digest is left empty for the caller to set.
Picture FromPremultiplied(const std::uint32_t* words, int width, int height) {
    Picture picture{width, height, std::string(sizeof(Pixel) * width * height, '\0')};
    for (Pixel& pixel : PixelsOf(picture)) {
        const std::uint32_t word = *words++;
        const std::uint32_t alpha = word >> 24;
        // The pixel is zero already, and the division below needs an alpha above zero.
        if (alpha == 0) continue;
        const auto channel = [&](int shift) {
            // A colour above its alpha would pass 255 and wrap round: 130 at alpha 128 comes to
            // 259 and is held at 255.
            return static_cast<std::uint8_t>(std::min(255u, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha));
        };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return picture;
}

void BleedColours(Picture& picture) {
    constexpr int kReach = 4;
    const std::span<Pixel> pixels = PixelsOf(picture);
    // The round in which each pixel got its colour; visible pixels have had theirs from the start.
    std::vector<std::uint8_t> coloured(pixels.size());
    std::ranges::transform(pixels, coloured.begin(), [](Pixel pixel) { return pixel.a > 0 ? 0 : kReach + 1; });
    for (int round = 1; round <= kReach; ++round) {
        for (int y = 0, at = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x, ++at) {
                const auto borrow = [&](bool exists, int from) {
                    // Only colours from earlier rounds are lent, so a colour moves one pixel a
                    // round instead of running along the scan. Beside a visible pixel the next
                    // four clear ones are filled and the fifth is not. The first neighbour that
                    // can lend wins, and alpha stays 0.
                    if (!exists || coloured[at] <= round || coloured[from] >= round) return;
                    pixels[at] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
                    coloured[at] = static_cast<std::uint8_t>(round);
                };
                borrow(x > 0, at - 1);
                borrow(x + 1 < picture.width, at + 1);
                borrow(y > 0, at - picture.width);
                borrow(y + 1 < picture.height, at + picture.width);
            }
        }
    }
}

// Left and top are where the picture itself starts, so the page needs the margin free on all sides
// of it. Nothing is checked here, and the picture must not be empty.
void Stamp(Picture& page, const Picture& picture, int left, int top, int margin) {
    const std::span<Pixel> to = PixelsOf(page);
    const std::span<const Pixel> from = PixelsOf(picture);
    for (int y = -margin; y < picture.height + margin; ++y) {
        const int row = std::clamp(y, 0, picture.height - 1) * picture.width;
        for (int x = -margin; x < picture.width + margin; ++x) {
            // Clamping finds the nearest edge pixel: at width 10 and margin 2, columns -2 and -1
            // repeat column 0, and 10 and 11 repeat column 9.
            to[(top + y) * page.width + left + x] = from[row + std::clamp(x, 0, picture.width - 1)];
        }
    }
}

}  // namespace tide
