#include "engine/text/font.h"

#include <optional>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/slot.h"

namespace tide {
namespace {

constexpr std::string_view kMainFontLocation = "Fonts/Main";

Slot<std::optional<Font>> g_mainFont;

bool IsInvisible(char32_t code) {
    const bool zeroWidth = (code >= U'\u200b' && code <= U'\u200f') || (code >= U'\ufe00' && code <= U'\ufe0f');
    return code < U' ' || code == U'\x7f' || code == U'\ufeff' || zeroWidth;
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt IndexOf(char32_t code) const { return FT_Get_Char_Index(face, code == U'\u00a0' ? U' ' : code); }

    /// FreeType reads from this for as long as the face is open.
    Asset<Blob> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(Asset<Blob> file) : m_face(std::make_unique<Face>()) {
    m_face->file = std::move(file);
    const std::string& bytes = m_face->file->Bytes();
    if (FT_Init_FreeType(&m_face->library) != 0 ||
        FT_New_Memory_Face(m_face->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &m_face->face) != 0) {
        throw std::runtime_error("The font cannot be read");
    }
    FT_Set_Pixel_Sizes(m_face->face, 0, GlyphField::kEm);
    const FT_Int reach = GlyphField::kReach;
    FT_Property_Set(m_face->library, "bsdf", "spread", &reach);
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
    const auto [entry, isNew] = m_advances.try_emplace(code, 0.0f);
    const FT_Face face = m_face->face;
    if (isNew && !IsInvisible(code) && FT_Load_Glyph(face, m_face->IndexOf(code), FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

GlyphField Font::RenderField(char32_t code) const {
    const FT_Int32 flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER;
    if (IsInvisible(code) || FT_Load_Glyph(m_face->face, m_face->IndexOf(code), flags) != 0) return {};
    // Going by way of a bitmap is much faster than measuring from the outline, and overlapping strokes do no harm.
    const FT_GlyphSlot glyph = m_face->face->glyph;
    if (glyph->bitmap.rows == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphField field;
    field.left = glyph->bitmap_left;
    field.top = glyph->bitmap_top;
    field.width = static_cast<int>(glyph->bitmap.width);
    field.height = static_cast<int>(glyph->bitmap.rows);
    for (int row = 0; row < field.height; ++row) {
        const std::uint8_t* first = glyph->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph->bitmap.pitch;
        field.values.insert(field.values.end(), first, first + field.width);
    }
    return field;
}

const Font& MainFont() {
    if (!*g_mainFont) g_mainFont->emplace(LoadAsset<Blob>(kMainFontLocation));
    return **g_mainFont;
}

}  // namespace tide
