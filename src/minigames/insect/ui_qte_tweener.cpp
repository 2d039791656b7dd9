/*
 * Sets the starting scale and alpha at once, so that the node holds them through the delay, then
 * runs both tweens together and calls `Callback` after them.
 */
#include "minigames/insect/ui_qte_tweener.h"

#include "engine/canvas/canvas_group.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace tide {

TIDE_COMPONENT(UIQTETweener);

void UIQTETweener::Describe(Fields& fields) {
    fields("delay", _delay);
    fields("fromScale", _fromScale);
    fields("toScale", _toScale);
    fields("scaleDuration", _scaleDuration);
    fields("fromAlpha", _fromAlpha);
    fields("toAlpha", _toAlpha);
    fields("alphaDuration", _alphaDuration);
    fields("easeCurve", _easeCurve);
}

void UIQTETweener::OnStart() {
    const Ref<CanvasGroup> group = GetNode().GetOrAdd<CanvasGroup>();
    group->SetAlpha(_fromAlpha);
    GetNode().SetLocalScale(Vec3(_fromScale, _fromScale, 1));
    Tween scale = Tweens::Scale(&GetNode(), Vec3(_toScale, _toScale, 1), _scaleDuration);
    // A curve without keys leaves the tween's own easing in place.
    if (!_easeCurve.Keys().empty()) scale = scale.Eased(_easeCurve);
    Sequence(this)
        .Wait(_delay)
        .Append(scale)
        .Join(Tweens::Fade(group, _toAlpha, _alphaDuration))
        .Call(Bind(this, [this] {
            // Looked up when the sequence gets here, so it may still be set after `OnStart`.
            if (Callback) Callback();
        }));
}

}  // namespace tide
