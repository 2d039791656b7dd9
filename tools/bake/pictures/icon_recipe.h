#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/easel.h"
#include "bake/pictures/emoji_font.h"
#include "bake/pictures/pixels.h"

namespace tide {

/// The layers of one icon, as in "🐚 hue=40 + ✨ scale=0.4 at=0.3,-0.3". docs/content.md lists the options.
class IconRecipe {
public:
    /// Throws `std::invalid_argument`.
    explicit IconRecipe(std::string_view text);

    /// The locations of the pictures that it is made from.
    std::vector<std::string> Ingredients() const;

    /// The oven must have all ingredients.
    Picture Draw(const Oven& oven, EmojiFont& font) const;

private:
    struct Layer {
        /// An emoji, or "@" and a location.
        std::string subject;
        std::optional<Recolouring> colours;
        /// In shares of the icon, from its centre.
        Placement placement;
        int pile = 1;
        std::optional<Rgb> outline;

        void SetOption(std::string_view option);
        void Draw(Easel& easel, Picture picture, double fit) const;
    };

    std::string m_text;
    std::vector<Layer> m_layers;
};

}  // namespace tide
