#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace tide {

/// One character with what the tags around it ask for.
struct MarkedChar {
    static constexpr int kNoLink = -1;

    char32_t code = 0;
    std::optional<float> size;
    std::optional<Color> color;
    bool bold = false;
    /// An index into `Markup::links`.
    int link = kNoLink;
    /// The offset in the source text just past this character.
    std::size_t end = 0;
};

/// A text with its tags read: `<color=#rrggbb>`, `<color=red>`, `<size=40>`, `<b>` and `<a href=target>`. Tags nest,
/// and one left open holds to the end. Whatever only looks like a tag is shown as it stands.
struct Markup {
    std::vector<MarkedChar> chars;
    std::vector<std::string> links;
};

Markup ParseMarkup(std::string_view text);
/// Takes every character literally, for what a player typed.
Markup PlainMarkup(std::string_view text);

/// The number of characters shown, tags aside.
int VisibleLength(std::string_view text);
/// The start of the text that shows `count` characters, never cut inside a tag or a character.
std::string VisiblePrefix(std::string_view text, int count);

}  // namespace tide
