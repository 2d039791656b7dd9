#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tide {

class Image;

/// An image whose sprite is chosen by name from an atlas, which is a folder of sprites.
class UISprite final : public Component {
public:
    Ref<tide::Image> Image() const;
    /// Empty when it shows none.
    std::string_view SpriteName() const;
    /// An empty name, or one that the atlas lacks, clears the image. Without an atlas any other name changes nothing.
    void SetSpriteName(std::string_view name);

    void Describe(Fields& fields) override;

private:
    std::string m_atlas = "Sprites/";
};

}  // namespace tide
