#include "ui/widgets/late_sprite.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "framework/assets/resource_manager.h"

namespace tide {
namespace {

class LateSprite final : public Component {
public:
    void Load(Ref<Image> image, const std::string& location) {
        image->SetSprite(nullptr);
        m_handle = ResourceManager::Instance()->LoadAssetAsync<Sprite>(location);
        m_handle.Completed(Bind(this, [this, image] { image->SetSprite(m_handle->AssetObject<Sprite>()); }));
    }

private:
    ScopedAssetHandle m_handle;
};

TIDE_COMPONENT(LateSprite);

}  // namespace

void ShowLateSprite(Image& image, std::string_view folder, std::string_view name) {
    image.GetNode().GetOrAdd<LateSprite>()->Load(image, std::string(folder).append(name));
}

}  // namespace tide
