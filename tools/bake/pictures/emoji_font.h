#pragma once

#include <mutex>
#include <string_view>

#include "bake/pictures/picture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace tide {

/// The side of an icon, in pixels: the height of the emoji font's glyphs.
constexpr int kIconSize = 128;

/// The installed colour emoji font. It is opened on first use, and may be shared by threads.
class EmojiFont {
public:
    EmojiFont() = default;
    ~EmojiFont();

    /// One emoji, which may be a sequence such as a person with a trade. Throws if the font has no single glyph for it.
    Picture Glyph(std::string_view emoji);

private:
    void Open();
    unsigned GlyphIndex(std::string_view emoji) const;

    std::mutex m_mutex;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    hb_font_t* m_shaper = nullptr;
};

}  // namespace tide
