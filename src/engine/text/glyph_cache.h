#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"

namespace tide {

class Texture;
struct GlyphField;

/// The main font's distance fields, packed into textures as characters are first drawn. A character has one entry
/// whatever its size, weight and outline, so nothing is ever evicted.
class GlyphCache {
public:
    struct Entry {
        /// Null for a blank character.
        const Texture* page = nullptr;
        /// In ems from the glyph's origin, y up.
        Box2 box;
        /// `min` is the top left.
        Box2 uv;
    };

    const Entry& Get(char32_t code);

private:
    Entry Pack(const GlyphField& field);

    std::unordered_map<char32_t, Entry> m_entries;
    std::vector<std::shared_ptr<Texture>> m_pages;
    /// The last page is filled in rows; this is where the next field goes.
    glm::ivec2 m_next{0};
    int m_rowHeight = 0;
};

}  // namespace tide
