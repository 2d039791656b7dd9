#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/documents/parameters.h"
#include "bake/pictures/emoji_font.h"
#include "bake/source.h"

namespace tide {

class Oven;

/// What a picture becomes. A lone sprite has a page of its own, for pictures of which a screen shows a few of many.
enum class PictureUse { Sprite, LoneSprite, ClampedTexture, RepeatingTexture };

/// A finished picture's name and use. Its pixels are in the oven.
struct PictureFacts {
    std::string location;
    Place place;
    PictureUse use = PictureUse::Sprite;
    /// Left, top, right and bottom: the edges that do not stretch.
    std::array<int, 4> border{};
};

/// One picture of an SVG file: the file itself, or one of its variants.
class SvgDrawing {
public:
    static std::vector<SvgDrawing> AllOf(const Source& source);

    const std::string& Location() const { return m_location; }
    const Place& Origin() const { return m_place; }

    /// Gives the pixels to the oven.
    PictureFacts Draw(Oven& oven, EmojiFont& font) const;

private:
    SvgDrawing(const Source& source, std::string location, Place place);

    std::string FilledText() const;

    const Source* m_source;
    std::string m_location;
    Place m_place;
    Parameters m_parameters;
};

}  // namespace tide
