/*
 * Loads a sprite in the background and puts it on an image when it arrives. Both functions go
 * through one LateSprite component on the image's node, which owns the load.
 */
#include "ui/widgets/late_sprite.h"

#include <optional>

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "framework/assets/resource_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

class LateSprite final : public Component {
public:
    struct Fit {
        float width, height, scaleLimit;
    };

    void Load(Ref<Image> image, const std::string& location, std::optional<Fit> fit = std::nullopt) {
        // Emptied first, so a reused image does not show its former sprite while the new one
        // loads.
        image->SetSprite(nullptr);
        m_handle = ResourceManager::Instance()->LoadAssetAsync<Sprite>(location);
        m_handle.Completed(Bind(this, [this, image, fit] {
            image->SetSprite(m_handle->AssetObject<Sprite>());
            // Without a sprite there is no size to fit, so the scale stays as it was.
            if (fit && image->GetSprite())
                image->GetNode().SetLocalScale(
                    UITools::CalSpriteScale(image, fit->width, fit->height, fit->scaleLimit));
        }));
    }

private:
    // Replaced by the next Load, and otherwise held as long as the component lives.
    ScopedAssetHandle m_handle;
};

TIDE_COMPONENT(LateSprite);

}  // namespace

void ShowLateSprite(Image& image, std::string_view folder, std::string_view name) {
    // Reusing the component makes a second request replace the first instead of running beside it.
    image.GetNode().GetOrAdd<LateSprite>()->Load(image, std::string(folder).append(name));
}

void ShowLateSpriteFitted(Image& image, std::string_view folder, std::string_view name, float width, float height,
                          float scaleLimit) {
    image.GetNode().GetOrAdd<LateSprite>()->Load(image, std::string(folder).append(name),
                                                 LateSprite::Fit{width, height, scaleLimit});
}

}  // namespace tide
