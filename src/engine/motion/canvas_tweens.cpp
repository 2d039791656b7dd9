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

template <class T>
Tween ChangeNumber(T& target, float (T::*get)() const, void (T::*set)(float), float to, float seconds) {
    return PropertyMotion::Start(
        target, [&target, get] { return (target.*get)(); }, [&target, set](float value) { (target.*set)(value); }, to,
        seconds);
}

Vec4 Pack(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

Tween Tweens::Fade(Ref<Graphic> graphic, float to, float seconds) {
    return ChangeNumber(*graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tweens::Fade(Ref<CanvasGroup> group, float to, float seconds) {
    return ChangeNumber(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Tweens::Fill(Ref<Image> image, float to, float seconds) {
    return ChangeNumber(*image, &Image::Fill, &Image::SetFill, to, seconds);
}

Tween Tweens::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return PropertyMotion::Start(
        *graphic, [graphic] { return Pack(graphic->GetColor()); },
        [graphic](Vec4 value) {
            graphic->SetColor({value.r, value.g, value.b, value.a});
        },
        Pack(to), seconds);
}

Tween Tweens::Type(Ref<Text> text, std::string content, float seconds) {
    const int length = VisibleLength(content);
    const auto show = [text, length, content = std::move(content)](float count) {
        text->SetText(ToInt(count) >= length ? content : VisiblePrefix(content, ToInt(count)));
    };
    return Value(*text, 0, static_cast<float>(length), seconds, show).Eased(Ease::Linear);
}

}  // namespace tide
