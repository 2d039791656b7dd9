/*
 * Sizes a picture from its texture and the shape of the play area. Waking centres the anchors,
 * which makes the size delta the rect's real size; enabling reads the texture's size and fits;
 * each late update fits again if the area has changed.
 */
#include "ui/screen/ui_full_screen_adpter.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/texture_image.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_ENUM(ScaleMode, "height width expand");
TIDE_COMPONENT(UIFullScreenAdpter);

void UIFullScreenAdpter::Describe(Fields& fields) {
    fields("mode", m_fullMode);
    fields("useScale", m_useScale);
}

void UIFullScreenAdpter::OnAwake() {
    GetNode().GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
}

void UIFullScreenAdpter::OnEnable() {
    const Image* image = GetNode().GetOrNull<Image>();
    // An `Image` takes precedence, even without a sprite. With no picture to measure, the last
    // size stays, at first 100 by 100, which keeps the division in `Fit` from meeting zero.
    const TextureImage* raw = GetNode().GetOrNull<TextureImage>();
    if (image && image->GetSprite()) m_textureSize = image->GetSprite()->Size();
    if (!image && raw && raw->GetTexture()) m_textureSize = raw->GetTexture()->Size();
    Fit();
}

// Unlike a phone's screen, a window changes its shape.
void UIFullScreenAdpter::OnLateUpdate() {
    if (PlayArea().Size() != m_fittedArea) Fit();
}

void UIFullScreenAdpter::Fit() {
    m_fittedArea = PlayArea().Size();
    const float aspect = m_fittedArea.x / m_fittedArea.y;
    // The canvas in design units, grown on one axis. For a 900 by 1600 design, an aspect of 0.45
    // gives 900 by 2000 and one of 0.75 gives 1200 by 1600.
    const Vec2 area = glm::max(kDesignSize, Vec2(aspect * kDesignSize.y, kDesignSize.x / aspect));
    const Vec2 ratios = area / m_textureSize;
    const float scale = m_fullMode == ScaleMode::Height  ? ratios.y
                        : m_fullMode == ScaleMode::Width ? ratios.x
                                                         : std::max(ratios.x, ratios.y);
    if (m_useScale) {
        GetNode().SetLocalScale(scale);
    } else {
        GetNode().GetRect().SetSizeDelta(glm::ceil(scale * m_textureSize));
    }
}

}  // namespace tide
