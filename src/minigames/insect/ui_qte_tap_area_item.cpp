/*
 * Draws one target stretch on the bar and tells where the cursor stands relative to it. `Init`
 * places and sizes it from the area's percentages, `CompareTo` judges the same percentages against
 * the cursor's share, and `ShowHitOrMissEffect` answers with sound and particles. The border
 * belongs to the picture alone and doesn't widen the hit range.
 */
#include "minigames/insect/ui_qte_tap_area_item.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/particles/particles.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "framework/audio/audio_manager.h"

namespace tide {

TIDE_COMPONENT(UIQTETapAreaItem);

void UIQTETapAreaItem::Describe(Fields& fields) {
    fields("areaImage", _areaImage);
    fields("perfectParticle", _perfectParticle);
    fields("missParticle", _missParticle);
    fields("hitParticle", _hitParticle);
}

void UIQTETapAreaItem::Init(int roundIdx, const QTEAreaTap::TapArea& area, float barWidth) {
    _roundIdx = roundIdx;
    _area = area;
    Rect& rect = GetNode().GetRect();
    // Start 40 and End 60 on a 500 wide bar give a middle of 0.5, so x is 0, and an image 500 *
    // 0.2 + 20 = 120 wide.
    const float middle = std::clamp((area.Start + area.End) * 0.5f * 0.01f, 0.0f, 1.0f);
    rect.SetAnchoredPosition(Vec2(barWidth * (middle - 0.5f), rect.AnchoredPosition().y));
    if (_areaImage) _areaImage->GetNode().GetRect().SetWidth(barWidth * (area.End - area.Start) * 0.01f + 2 * BOARDER);
    for (const Ref<Particles>& particle : {_perfectParticle, _missParticle}) {
        if (particle) particle->GetNode().SetActive(false);
    }
}

void UIQTETapAreaItem::Show() {
    GetNode().SetActive(true);
}

void UIQTETapAreaItem::Hide() {
    GetNode().SetActive(false);
}

int UIQTETapAreaItem::CompareTo(float position, bool reversed) const {
    const float start = _area.Start * 0.01f;
    const float end = _area.End * 0.01f;
    if (!reversed) {
        if (position < start) return -1;
        if (position > end) return 1;
        return 0;
    }
    // A cursor moving right to left meets `End` first, so the signs swap: for 40 to 60, position
    // 0.7 is still ahead and gives -1.
    if (position > end) return -1;
    if (position < start) return 1;
    return 0;
}

void UIQTETapAreaItem::ShowHitOrMissEffect(bool hit) {
    if (AudioManager::Exists())
        AudioManager::Instance()->PlaySound(hit ? "Audio/UI/boss_buttonhit" : "Audio/UI/boss_buttonmiss");
    if (!hit) {
        PlayParticle(_missParticle);
        return;
    }
    PlayParticle(_perfectParticle);
    if (_hitParticle) {
        _hitParticle->GetNode().SetLocalPosition(GetNode().LocalPosition());
        PlayParticle(_hitParticle);
    }
}

void UIQTETapAreaItem::PlayParticle(const Ref<Particles>& particle) {
    if (!particle) return;
    particle->GetNode().SetActive(true);
    particle->Stop();
    particle->Play();
}

}  // namespace tide
