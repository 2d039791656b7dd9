#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/glyph_painting.h"
#include "engine/text/text_layout.h"

namespace tide {

enum class VerticalAlign { Top, Middle, Bottom };

/// Shows a text in its rect, with the tags of `engine/text/markup.h`. What does not fit sticks out and is never cut.
/// An authored text that starts with "@" is a language key. Unlike other graphics, it lets taps through unless told
/// otherwise.
class Text : public Graphic {
public:
    using Translator = std::function<std::string(std::string_view key)>;

    /// How authored keys become texts; a key is looked up when its text is first needed.
    static void SetTranslator(Translator translator);

    Text();

    const std::string& GetText() const;
    /// Takes the text as it is, also if it starts with "@".
    void SetText(std::string text);

    float FontSize() const { return m_format.size; }
    void SetShadowColor(Color color) { m_look.shadowColor = color; }
    /// Off for what a player wrote, so that it cannot restyle itself.
    void SetReadsTags(bool readsTags);

    /// The width of the longest line if nothing wraps.
    float PreferredWidth() const;
    /// The height at the rect's present width, or at another.
    float PreferredHeight() const;
    float PreferredHeight(float width) const;

    /// The characters as they are shown now; `LayoutOrigin` is their top left corner in the node's space.
    const TextLayout& CurrentLayout() const;
    Vec2 LayoutOrigin() const;

    float PreferredLength(Axis axis) const override;
    void Paint(const Brush& brush) const override;
    Color Tint() const override { return kWhite; }
    std::optional<Box2> PaintBounds() const override;
    void Describe(Fields& fields) override;

protected:
    void OnRead() override;
    void OnEnable() override { InvalidateLayout(); }

private:
    /// Results that hold until the text or its format changes.
    struct Cache {
        std::optional<Markup> markup;
        std::optional<float> preferredWidth;
        /// A width, and the height at that width.
        std::optional<Vec2> measured;
        std::optional<TextLayout> layout;
        Vec2 layoutRoom{0};
    };

    void Changed();
    const Markup& CurrentMarkup() const;
    TextFormat FormatFor(float width) const;

    mutable std::string m_text;
    /// The language key that is yet to be looked up.
    mutable std::string m_key;
    TextFormat m_format{.align = TextAlign::Center};
    VerticalAlign m_verticalAlign = VerticalAlign::Middle;
    bool m_wraps = true;
    bool m_readsTags = true;
    /// The smallest size it may take to fit its rect; 0 keeps the size.
    float m_shrinkTo = 0;
    TextLook m_look;
    mutable Cache m_cache;
};

}  // namespace tide
