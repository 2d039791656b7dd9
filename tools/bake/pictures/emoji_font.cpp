/*
 * Turns the text of one emoji into a picture. HarfBuzz shapes the text into a glyph index,
 * FreeType loads that glyph's colour bitmap, and its premultiplied pixels are converted to
 * straight ones. One lock covers the whole path, since the face has a single glyph slot that the
 * next load overwrites.
 */
#include "bake/pictures/emoji_font.h"

#include <memory>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb-ft.h>

#include "bake/pictures/pixels.h"
#include "bake/system_files.h"

namespace tide {

EmojiFont::~EmojiFont() {
    // The shaper holds a reference to the face, so it must go before the library that owns the
    // face.
    hb_font_destroy(m_shaper);
    FT_Done_FreeType(m_library);
}

Picture EmojiFont::Glyph(std::string_view emoji) {
    const std::scoped_lock lock(m_mutex);
    if (!m_shaper) Open();
    const unsigned index = GlyphIndex(emoji);
    const FT_Bitmap& bitmap = m_face->glyph->bitmap;
    if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_COLOR) != 0 || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error(fmt::format("\"{}\" is not one emoji of the font", emoji));
    }
    return FromPremultiplied(reinterpret_cast<const std::uint32_t*>(bitmap.buffer), static_cast<int>(bitmap.width),
                             static_cast<int>(bitmap.rows));
}

void EmojiFont::Open() {
    // A library left by a failed attempt is used again, so a retry does not start a second one.
    if ((!m_library && FT_Init_FreeType(&m_library) != 0) || FT_New_Face(m_library, kEmojiFontFile, 0, &m_face) != 0 ||
        FT_Select_Size(m_face, 0) != 0) {
        throw std::runtime_error(fmt::format("cannot read {}", kEmojiFontFile));
    }
    m_shaper = hb_ft_font_create_referenced(m_face);
}

unsigned EmojiFont::GlyphIndex(std::string_view emoji) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // Leftover joiners and variation selectors would otherwise count as glyphs and fail the test
    // for exactly one.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(m_shaper, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    return count == 1 ? glyphs[0].codepoint : 0;
}

}  // namespace tide
