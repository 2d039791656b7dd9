/*
 * Gives each character a place on a texture page at its first request and answers later ones from
 * the map. Fields fill a page in rows, left to right, and only the last page takes new ones.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace tide {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 1;

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(char32_t code) {
    if (const auto found = m_entries.find(code); found != m_entries.end()) return found->second;
    const GlyphField field = MainFont().RenderField(code);
    // Blank characters are stored too, so they are rendered just once. References handed out stay
    // valid as the map grows.
    return m_entries[code] = field.values.empty() ? Entry() : Pack(field);
}

GlyphCache::Entry GlyphCache::Pack(const GlyphField& field) {
    // At x 2000 a field 58 wide would end at 2058, beyond 2048, so it starts a new row. This comes
    // before the page check, which needs the new row's y.
    if (m_next.x + field.width > kPageSize) {
        m_next = {0, m_next.y + m_rowHeight + kGap};
        m_rowHeight = 0;
        // The rows of glyphs above are full.
        if (!m_pages.empty()) m_pages.back()->LetGoAbove(m_next.y);
    }
    if (m_pages.empty() || m_next.y + field.height > kPageSize) {
        if (!m_pages.empty()) m_pages.back()->LetGoAbove(kPageSize);
        m_pages.push_back(Texture::SingleChannel(kPageSize, kPageSize));
        m_next = {0, 0};
        m_rowHeight = 0;
    }
    m_pages.back()->Write(m_next.x, m_next.y, field.width, field.height, field.values);

    const Vec2 size(field.width, field.height);
    const Vec2 corner(field.left, field.top - field.height);
    const Entry entry{m_pages.back().get(),
                      {corner / Vec2(GlyphField::kEm), (corner + size) / Vec2(GlyphField::kEm)},
                      {Vec2(m_next) / Vec2(kPageSize), (Vec2(m_next) + size) / Vec2(kPageSize)}};
    m_next.x += field.width + kGap;
    m_rowHeight = std::max(m_rowHeight, field.height);
    return entry;
}

}  // namespace tide
