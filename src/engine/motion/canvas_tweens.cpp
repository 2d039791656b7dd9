// The tweens of what is drawn on a canvas.

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/motion/property_motion.h"
#include "engine/motion/tween.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"

namespace tide {
namespace {

/// The functions hold no more than the target, so that they lie inside the motion rather than in memory of their own.
template <auto get, auto set, class T>
Tween ChangeNumber(T& target, float to, float seconds) {
    // A motion works on four components: the target number fills them all, but only x is read
    // back.
    return PropertyMotion::Start(
        target, [target = &target] { return Vec4((target->*get)()); },
        [target = &target](Vec4 value) { (target->*set)(value.x); }, Vec4(to), seconds);
}

Vec4 Pack(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

Tween Tweens::Fade(Ref<Graphic> graphic, float to, float seconds) {
    return ChangeNumber<&Graphic::Alpha, &Graphic::SetAlpha>(*graphic, to, seconds);
}

Tween Tweens::Fade(Ref<CanvasGroup> group, float to, float seconds) {
    return ChangeNumber<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(*group, to, seconds);
}

Tween Tweens::Fill(Ref<Image> image, float to, float seconds) {
    return ChangeNumber<&Image::Fill, &Image::SetFill>(*image, to, seconds);
}

Tween Tweens::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    // Alpha moves along with the other channels, so `to` must carry the alpha wanted at the end.
    return PropertyMotion::Start(
        *graphic, [graphic] { return Pack(graphic->GetColor()); },
        [graphic](Vec4 value) {
            graphic->SetColor({value.r, value.g, value.b, value.a});
        },
        Pack(to), seconds);
}

Tween Tweens::Type(Ref<Text> text, std::string content, float seconds) {
    // Measured before the content is moved into the closure below.
    const int length = VisibleLength(content);
    const auto show = [text, length, content = std::move(content)](float count) {
        // With a visible length of 10 over 2 seconds, the count is 5 after one second and five
        // visible characters show. From the full length on the content itself is set, which also
        // covers a length of 0.
        text->SetText(ToInt(count) >= length ? content : VisiblePrefix(content, ToInt(count)));
    };
    // Linear easing keeps the typing at an even pace.
    return Value(*text, 0, static_cast<float>(length), seconds, show).Eased(Ease::Linear);
}

}  // namespace tide
