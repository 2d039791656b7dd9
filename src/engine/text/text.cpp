/*
 * Shows a string in its rectangle and works out markup, sizes and layout only when they are asked
 * for. Setters that change the text or its reading drop all cached results and invalidate the
 * layout around it. Measuring and painting both begin with `CurrentMarkup`, because fetching the
 * text may translate it and so empty the cache.
 */
#include "engine/text/text.h"

#include <stdexcept>
#include <utility>

#include "engine/canvas/brush.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/font.h"
#include "platform/slot.h"

namespace tide {

TIDE_COMPONENT(Text);
TIDE_ENUM(TextAlign, "left center right");
TIDE_ENUM(VerticalAlign, "top middle bottom");

namespace {

Slot<Text::Translator> g_translator;

}  // namespace

void Text::SetTranslator(Translator translator) {
    *g_translator = std::move(translator);
}

Text::Text() {
    SetTakesHits(false);
}

const std::string& Text::GetText() const {
    // Translation waits for the first read after a translator is set; until then the text shows
    // its raw `@` form. Taking the key out makes it happen once.
    if (!m_key.empty() && *g_translator) {
        m_text = (*g_translator)(std::exchange(m_key, {}));
        m_cache = {};
    }
    return m_text;
}

void Text::SetText(std::string text) {
    // Comes before the comparison, so that a pending translation can't replace the text even when
    // it is set to the same string.
    m_key.clear();
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
}

void Text::SetReadsTags(bool readsTags) {
    m_readsTags = readsTags;
    Changed();
}

void Text::Changed() {
    m_cache = {};
    InvalidateLayout();
}

const Markup& Text::CurrentMarkup() const {
    // Must precede the check of the cache, which `GetText` may have just emptied.
    const std::string& text = GetText();
    if (!m_cache.markup) m_cache.markup = m_readsTags ? ParseMarkup(text) : PlainMarkup(text);
    return *m_cache.markup;
}

TextFormat Text::FormatFor(float width) const {
    TextFormat format = m_format;
    if (m_wraps) format.wrapWidth = width;
    return format;
}

float Text::PreferredWidth() const {
    const Markup& markup = CurrentMarkup();
    // Uses the format without a wrap width, so this is the width the text would like if it never
    // had to wrap.
    if (!m_cache.preferredWidth) m_cache.preferredWidth = LayOutText(MainFont(), markup, m_format).size.x;
    return *m_cache.preferredWidth;
}

float Text::PreferredHeight() const {
    return PreferredHeight(GetRect().Width());
}

float Text::PreferredHeight(float width) const {
    const Markup& markup = CurrentMarkup();
    // Remembers one width at a time, so asking for another lays the text out again.
    if (!m_cache.measured || m_cache.measured->x != width) {
        m_cache.measured = Vec2(width, LayOutText(MainFont(), markup, FormatFor(width)).size.y);
    }
    return m_cache.measured->y;
}

float Text::PreferredLength(Axis axis) const {
    return axis == kAxisX ? PreferredWidth() : PreferredHeight();
}

const TextLayout& Text::CurrentLayout() const {
    const Markup& markup = CurrentMarkup();
    const Vec2 room = GetRect().Size();
    // A resized rectangle doesn't go through `Changed`, so the room is compared here.
    if (!m_cache.layout || m_cache.layoutRoom != room) {
        // Without a `shrinkTo` the smallest size equals the normal one, which leaves no range to
        // shrink in.
        const float minSize = m_shrinkTo > 0 ? m_shrinkTo : m_format.size;
        m_cache.layout = LayOutTextToFit(MainFont(), markup, FormatFor(room.x), room, minSize);
        m_cache.layoutRoom = room;
    }
    return *m_cache.layout;
}

Vec2 Text::LayoutOrigin() const {
    const Box2 box = GetRect().LocalBox();
    // Negative when the text overflows; centred text then sticks out equally on both sides.
    const Vec2 spare = box.Size() - CurrentLayout().size;
    // Top, middle and bottom give 0, 0.5 and 1, so with 20 units to spare middle text starts 10
    // below the top.
    const float shareAbove = static_cast<float>(m_verticalAlign) / 2;
    return {box.min.x + spare.x * AlignShare(m_format.align), box.max.y - spare.y * shareAbove};
}

void Text::Paint(const Brush& brush) const {
    TextLook look = m_look;
    look.color = GetColor();
    ShapeGlyphs(CurrentLayout(), LayoutOrigin(), look,
                [&brush](const Ink& ink, std::span<const PaintVertex> quads) { brush.Quads(ink, quads); });
}

std::optional<Box2> Text::PaintBounds() const {
    const Vec2 origin = LayoutOrigin();
    const Vec2 size = CurrentLayout().size;
    // Added on every side, whichever way the shadow falls: a shadow of (-3, 2) with outline 1 and
    // font size 40 gives 24 across and 23 up and down.
    const Vec2 overhang = glm::abs(m_look.shadow) + m_look.outline + m_format.size / 2;
    return Box2{origin - Vec2(0, size.y) - overhang, origin + Vec2(size.x, 0) + overhang};
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_text);
    fields("key", m_key);
    fields("fontSize", m_format.size);
    fields("bold", m_format.bold);
    fields("align", m_format.align);
    fields("valign", m_verticalAlign);
    fields("lineSpacing", m_format.lineSpacing);
    fields("wrap", m_wraps);
    fields("tags", m_readsTags);
    fields("shrinkTo", m_shrinkTo);
    fields("outline", m_look.outline);
    fields("outlineColor", m_look.outlineColor);
    fields("shadow", m_look.shadow);
    fields("shadowColor", m_look.shadowColor);
}

void Text::OnRead() {
    if (m_format.size <= 0) throw std::runtime_error("fontSize must be above 0");
    // `@title` gives the key `title`, while a lone `@` gives an empty key and is shown as it is.
    // This applies to text read from fields, not to `SetText`.
    if (m_text.starts_with('@')) m_key = m_text.substr(1);
}

}  // namespace tide
