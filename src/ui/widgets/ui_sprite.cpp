/*
 * Swaps the sprite of the Image on its node by joining the atlas folder and a name.
 */
#include "ui/widgets/ui_sprite.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(UISprite);

Ref<Image> UISprite::Image() const {
    // Qualified because inside this class `Image` means the method.
    return Require<tide::Image>(GetNode());
}

std::string_view UISprite::SpriteName() const {
    return Image()->GetSprite() ? Image()->GetSprite()->Name() : "";
}

void UISprite::SetSpriteName(std::string_view name) {
    if (name.empty()) {
        Image()->SetSprite(nullptr);
    } else if (!m_atlas.empty()) {
        // Joined without a separator, so the atlas must end with its slash.
        Image()->SetSprite(TryLoadAsset<Sprite>(m_atlas + std::string(name)));
    }
}

void UISprite::Describe(Fields& fields) {
    fields("atlas", m_atlas);
}

}  // namespace tide
