/*
 * Plays the opening of a panel as two tweens of equal length, and closes it through the owner's
 * action.
 */
#include "ui/widgets/ui_collection_tip_base.h"

#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"

namespace tide {

void UICollectionTipBase::Describe(Fields& fields) {
    fields("content", content);
    fields("bg", bg);
    fields("customCurve", m_customCurve);
    fields("animationTime", m_animationTime);
}

void UICollectionTipBase::OpenAnim() {
    // About 0.51 opacity.
    constexpr float kDim = 130.0f / 255;
    bg->SetColor(kClear);
    Tweens::Fade(bg, kDim, m_animationTime);
    content->SetLocalScale(0);
    Tweens::Scale(content, 1, m_animationTime).Eased(m_customCurve);
}

void UICollectionTipBase::CloseAndHide() {
    // The action runs first, while the node is still active.
    CloseBase();
    GetNode().SetActive(false);
}

}  // namespace tide
