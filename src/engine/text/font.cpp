/*
 * Opens a typeface with FreeType and answers two questions about a character: how wide it is and
 * what its distance field looks like. The constructor gives FreeType either the bytes in memory or
 * a stream that calls back into the file. Both queries load into the face's single glyph slot, so
 * although they are const, they must not run at the same time on one font.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/assets/byte_source.h"
#include "engine/text/distance_field.h"
#include "platform/log.h"
#include "platform/slot.h"

namespace tide {
namespace {

constexpr std::string_view kMainFontLocation = "Fonts/Main";

Slot<std::optional<Font>> g_mainFont;

// Control characters, zero-width marks, variation selectors and the byte order mark. Without this
// check a font that lacks them would give its missing-glyph box.
bool IsInvisible(char32_t code) {
    const bool zeroWidth = (code >= U'\u200b' && code <= U'\u200f') || (code >= U'\ufe00' && code <= U'\ufe0f');
    return code < U' ' || code == U'\x7f' || code == U'\ufeff' || zeroWidth;
}

}  // namespace

struct Font::Face {
    // Closes the face along with the library. This runs before the members are destroyed, so the
    // file and stream outlive FreeType's use of them.
    ~Face() { FT_Done_FreeType(library); }

    // A no-break space borrows the plain space's glyph, so the font need not have one of its own.
    FT_UInt IndexOf(char32_t code) const { return FT_Get_Char_Index(face, code == U'\u00a0' ? U' ' : code); }

    /// A seek when `count` is 0, which gives 0 when it succeeds; else the number of bytes read.
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        const auto& file = *static_cast<const ByteSource*>(stream->descriptor.pointer);
        // For a seek any result but 0 means failure, while for a read 0 means that no bytes came.
        if (offset > file.Size()) return count == 0 ? 1 : 0;
        const unsigned long length = std::min<std::uint64_t>(count, file.Size() - offset);
        try {
            file.Read(offset, {buffer, length});
        } catch (const std::exception& error) {
            // An exception must not unwind through FreeType's C code, so it ends here as a read of
            // 0 bytes.
            Log::Warning("Cannot read the font: {}", error.what());
            return 0;
        }
        return length;
    }

    /// FreeType reads from these for as long as the face is open.
    std::shared_ptr<const ByteSource> file;
    FT_StreamRec stream{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(std::shared_ptr<const ByteSource> file) : m_face(std::make_unique<Face>()) {
    if (!file) throw std::runtime_error("The font cannot be read");
    m_face->file = std::move(file);
    FT_Open_Args args{};
    if (const FT_Byte* bytes = m_face->file->InMemory()) {
        args.flags = FT_OPEN_MEMORY;
        args.memory_base = bytes;
        args.memory_size = static_cast<FT_Long>(m_face->file->Size());
    } else {
        m_face->stream.size = static_cast<unsigned long>(m_face->file->Size());
        // FreeType keeps a plain pointer, which `Read` only reads through.
        m_face->stream.descriptor.pointer = const_cast<ByteSource*>(m_face->file.get());
        m_face->stream.read = &Face::Read;
        args.flags = FT_OPEN_STREAM;
        args.stream = &m_face->stream;
    }
    // `m_face` is already built at this point, so throwing still runs its destructor and releases
    // what was opened.
    if (FT_Init_FreeType(&m_face->library) != 0 || FT_Open_Face(m_face->library, &args, 0, &m_face->face) != 0) {
        throw std::runtime_error("The font cannot be read");
    }
    FT_Set_Pixel_Sizes(m_face->face, 0, GlyphField::kEm);
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
    // The 0 goes in first and stays for invisible characters and failed loads, so these are not
    // tried again.
    const auto [entry, isNew] = m_advances.try_emplace(code, 0.0f);
    const FT_Face face = m_face->face;
    // Unscaled loading gives the advance in font units, whatever pixel size is set: 500 units in a
    // face of 1000 per em make 0.5.
    if (isNew && !IsInvisible(code) && FT_Load_Glyph(face, m_face->IndexOf(code), FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

GlyphField Font::RenderField(char32_t code) const {
    const FT_Int32 flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER;
    if (IsInvisible(code) || FT_Load_Glyph(m_face->face, m_face->IndexOf(code), flags) != 0) return {};
    const FT_GlyphSlot glyph = m_face->face->glyph;
    const int columns = static_cast<int>(glyph->bitmap.width);
    const int rows = static_cast<int>(glyph->bitmap.rows);
    if (columns == 0 || rows == 0) return {};

    constexpr int kRim = GlyphField::kReach;
    GlyphField field;
    // The rim widens the picture on all four sides, so the corner moves left and up by the same
    // amount. A bitmap of 30 by 40 becomes a field of 58 by 68.
    field.left = glyph->bitmap_left - kRim;
    field.top = glyph->bitmap_top + kRim;
    field.width = columns + 2 * kRim;
    field.height = rows + 2 * kRim;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(field.width) * field.height);
    for (std::ptrdiff_t row = 0; row < rows; ++row) {
        // Copied row by row, since FreeType's rows may be padded and `pitch` then differs from the
        // width.
        std::copy_n(glyph->bitmap.buffer + row * glyph->bitmap.pitch, columns,
                    coverage.begin() + (row + kRim) * field.width + kRim);
    }
    field.values = MakeDistanceField(coverage, field.width, GlyphField::kReach);
    return field;
}

const Font& MainFont() {
    // If loading throws, the optional stays empty and the next call tries again.
    if (!*g_mainFont) {
        std::shared_ptr<const ByteSource> file = OpenBytesAt(kMainFontLocation);
        if (!file) detail::ThrowMissingAsset(typeid(Blob), kMainFontLocation);
        g_mainFont->emplace(std::move(file));
    }
    return **g_mainFont;
}

}  // namespace tide
