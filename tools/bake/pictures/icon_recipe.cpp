/*
 * Parses the one-line text of an icon into layers and paints them, first to last, on a square
 * surface. Each layer starts with an emoji or "@" and a location, followed by options that change
 * its colours, its placement, its outline or the number of its copies. Layers keep their measures
 * as shares of the icon, and these become pixels only when a copy is combined with its layer.
 * Pictures named with "@" must be in the oven before drawing, which is why the ingredients can be
 * asked for separately.
 */
#include "bake/pictures/icon_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/oven.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr double kOutlineWidth = 4;
// The stamps are 22.5 degrees apart, so at a radius of 4 pixels neighbours lie about 1.6 pixels
// from each other and the rim looks unbroken.
constexpr int kOutlineSteps = 16;

/// Heaps of one to six copies, back to front, in shares of the icon: x, y, scale, turn, flip.
const std::vector<std::vector<Placement>> kPiles = {
    {{0, 0, 1}},
    {{0.15, -0.1, 0.66, 10}, {-0.13, 0.12, 0.7, -8}},
    {{0, -0.19, 0.58, 4}, {0.2, 0.17, 0.56, 12}, {-0.19, 0.18, 0.58, -10}},
    {{0, -0.23, 0.5, 4}, {-0.23, 0.02, 0.5, -14}, {0.23, 0.03, 0.5, 14}, {0, 0.22, 0.53}},
    {{-0.14, -0.18, 0.48, -8},
     {0.15, -0.16, 0.48, 10},
     {-0.25, 0.15, 0.46, -14},
     {0.25, 0.16, 0.46, 14},
     {0, 0.23, 0.5}},
    {{0, -0.27, 0.43},
     {-0.15, -0.03, 0.44, -8},
     {0.15, -0.02, 0.44, 10},
     {-0.27, 0.23, 0.43, -12},
     {0.27, 0.23, 0.43, 12},
     {0, 0.26, 0.45}},
};

[[noreturn]] void Reject(std::string_view option) {
    throw std::invalid_argument(fmt::format("bad option \"{}\"", option));
}

std::optional<Rgb> ParseRgb(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    if (std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr != text.data() + 7) return std::nullopt;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Rgb{channel(16), channel(8), channel(0)};
}

/// A copy's place in the heap, seen through the placement of the whole layer, in pixels.
Placement Combine(const Placement& layer, const Placement& copy, double fit) {
    // The copy's offset is scaled and mirrored first, then turned, then moved by the layer. With a
    // layer at x 0.3, scale 0.5 and flipped, a copy at x 0.2 gets -0.1 and lands at 128 * (0.5 +
    // 0.3 - 0.1) = 89.6 pixels. Its own turn changes sign too, so that a flipped heap is a true
    // mirror image.
    const double angle = layer.turnDegrees * std::numbers::pi / 180;
    const double mirror = layer.flip ? -1 : 1;
    const double x = copy.x * layer.scale * mirror;
    const double y = copy.y * layer.scale;
    return {.x = kIconSize * (0.5 + layer.x + x * std::cos(angle) - y * std::sin(angle)),
            .y = kIconSize * (0.5 + layer.y + x * std::sin(angle) + y * std::cos(angle)),
            .scale = layer.scale * copy.scale * fit,
            .turnDegrees = layer.turnDegrees + copy.turnDegrees * mirror,
            .flip = layer.flip};
}

void DrawOutline(Easel& easel, Picture picture, Rgb colour, const Placement& placement) {
    // A fill leaves alpha alone, so this is a silhouette with the picture's soft edges. The
    // picture is taken by value because the caller still needs its real colours.
    Recolour(picture, {.fill = colour});
    for (int step = 0; step < kOutlineSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kOutlineSteps;
        Placement shifted = placement;
        shifted.x += kOutlineWidth * std::cos(angle);
        shifted.y += kOutlineWidth * std::sin(angle);
        easel.Draw(picture, shifted);
    }
}

}  // namespace

// A "+" makes the next word a subject, and other words are options of the latest layer. The flag
// is still set at the end if the text is empty or ends in "+", and both are refused.
IconRecipe::IconRecipe(std::string_view text) : m_text(text) {
    bool wantsSubject = true;
    for (const std::string_view word : SplitWords(text)) {
        if (wantsSubject) {
            m_layers.push_back({.subject = std::string(word)});
        } else if (word != "+") {
            m_layers.back().SetOption(word);
        }
        wantsSubject = word == "+";
    }
    if (wantsSubject) throw std::invalid_argument("a layer needs an emoji or a picture");
}

std::vector<std::string> IconRecipe::Ingredients() const {
    std::vector<std::string> locations;
    for (const Layer& layer : m_layers) {
        if (layer.subject.starts_with('@')) locations.push_back(layer.subject.substr(1));
    }
    return locations;
}

Picture IconRecipe::Draw(const Oven& oven, EmojiFont& font) const {
    std::string ingredients;
    // The digests are part of the key, so an icon is drawn anew when a picture it is made from
    // changes, even though its own text has not.
    for (const std::string& location : Ingredients()) ingredients += oven.FindPicture(location)->digest;
    return CachedPicture(oven, kIconSize, kIconSize, {"icon 1", m_text, ingredients}, [&](Easel& easel) {
        for (const Layer& layer : m_layers) {
            if (layer.subject.starts_with('@')) {
                const Picture& picture = *oven.FindPicture(layer.subject.substr(1));
                // The longer side is fitted to the icon: a picture of 256 by 64 gets 0.5 and
                // covers 128 by 32.
                layer.Draw(easel, picture, static_cast<double>(kIconSize) / std::max(picture.width, picture.height));
            } else {
                // A glyph is a little wider than an icon, but only by its empty margins.
                layer.Draw(easel, font.Glyph(layer.subject), 1);
            }
        }
    });
}

void IconRecipe::Layer::SetOption(std::string_view option) {
    const auto equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    const std::string_view value = equals == option.npos ? "" : option.substr(equals + 1);
    const auto checked = [option](auto parsed) {
        if (!parsed) Reject(option);
        return *parsed;
    };
    const auto number = [&] { return checked(ParseNumber<float>(value)); };
    // The colours come into being with the first colour option, so a layer without one skips
    // recolouring altogether.
    const auto recolouring = [this]() -> Recolouring& { return colours ? *colours : colours.emplace(); };

    // This compares the whole word, so "flip=1" is not accepted. A name without "=" has an empty
    // value.
    if (option == "flip") {
        placement.flip = true;
    } else if (name == "hue") {
        recolouring().hueDegrees = number();
    } else if (name == "sat") {
        recolouring().saturation = number();
    } else if (name == "light") {
        recolouring().lightness = number();
    } else if (name == "tint") {
        recolouring().tint = checked(ParseRgb(value));
    } else if (name == "fill") {
        recolouring().fill = checked(ParseRgb(value));
    } else if (name == "outline") {
        outline = checked(ParseRgb(value));
    } else if (name == "alpha") {
        placement.alpha = number();
    } else if (name == "turn") {
        placement.turnDegrees = number();
    } else if (name == "scale" && number() > 0) {
        // A scale of zero or less fails the condition above and runs on to the rejection at the
        // end.
        placement.scale = number();
    } else if (const auto pair = Split(value, ','); name == "at" && pair.size() == 2) {
        placement.x = checked(ParseNumber<float>(pair[0]));
        placement.y = checked(ParseNumber<float>(pair[1]));
    } else if (name == "pile" && number() >= 1 && number() <= static_cast<float>(kPiles.size())) {
        // The range was checked against the table, since drawing uses this less one as an index.
        pile = checked(ParseNumber<int>(value));
    } else {
        Reject(option);
    }
}

void IconRecipe::Layer::Draw(Easel& easel, Picture picture, double fit) const {
    if (colours) Recolour(picture, *colours);
    // Leaves room for the rim inside the icon.
    if (outline) fit *= 1 - 2 * kOutlineWidth / kIconSize;

    // The heap is put together opaque on a surface of its own. Applying alpha to each copy instead
    // would let the hidden parts of copies and rims show through.
    Easel whole(kIconSize, kIconSize);
    for (const Placement& copy : kPiles[pile - 1]) {
        const Placement placed = Combine(placement, copy, fit);
        // The rim goes under its own copy but over the earlier ones, which keeps the copies of a
        // heap apart. Its width is in pixels of the icon, whatever the layer's scale.
        if (outline) DrawOutline(whole, picture, *outline, placed);
        whole.Draw(picture, placed);
    }
    easel.Draw(whole.Result(), {.x = kIconSize / 2.0, .y = kIconSize / 2.0, .alpha = placement.alpha});
}

}  // namespace tide
