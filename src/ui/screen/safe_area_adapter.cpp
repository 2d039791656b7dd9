/*
 * Records the rect's authored position and height on waking, then fits from those again at each
 * return from a pause, so offsets do not add up.
 */
#include "ui/screen/safe_area_adapter.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "ui/screen/device_helper.h"

namespace tide {

TIDE_COMPONENT(SafeAreaAdapter);

void SafeAreaAdapter::Describe(Fields& fields) {
    fields("direction", m_direction);
}

void SafeAreaAdapter::OnAwake() {
    m_srcPos = GetNode().GetRect().AnchoredPosition();
    m_srcHeight = GetNode().GetRect().SizeDelta().y;
    Adapt();
}

void SafeAreaAdapter::OnPause(bool paused) {
    if (!paused) Adapt();
}

void SafeAreaAdapter::Adapt() {
    Rect& rect = GetNode().GetRect();
    const float offset = DeviceHelper::GetSafeAreaOffset(m_direction).y;
    if (rect.AnchorMin().y != 0 || rect.AnchorMax().y != 1) return rect.SetAnchoredPosition(m_srcPos + Vec2(0, offset));
    rect.SetSizeDelta({rect.SizeDelta().x, m_srcHeight + offset});
    // With the pivot at 0.5 and an offset of -50, the height loses 50 and the centre drops 25: the
    // bottom edge stays put.
    rect.SetAnchoredPosition(m_srcPos + Vec2(0, offset * rect.Pivot().y));
}

}  // namespace tide
