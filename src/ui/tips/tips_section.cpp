/*
 * Gives the sections their shared ways to change the overlay's elements by name. Each call looks
 * its element up again, and Copy makes the short-lived nodes that the effects and notes animate.
 */
#include "ui/tips/tips_section.h"

#include "data/config/object_icons.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"

namespace tide {

void TipsSection::SetText(std::string_view name, std::string text) const {
    Find<Text>(name)->SetText(std::move(text));
}

void TipsSection::SetObjectIcon(Image& image, std::string_view icon) {
    image.SetSprite(TryLoadAsset<Sprite>(std::string(kObjectIcons).append(icon)));
}

void TipsSection::OnClick(std::string_view name, Callback<> handler) const {
    // Adds to the button's handlers without replacing any, so wire each button once.
    Find<Button>(name)->clicked.Add(std::move(handler));
}

Ref<Node> TipsSection::Copy(std::string_view templateName, std::string_view containerName) const {
    Show(containerName);
    const Ref<Node> copy = Find(templateName)->Clone(Find(containerName));
    copy->SetActive(true);
    return copy;
}

}  // namespace tide
