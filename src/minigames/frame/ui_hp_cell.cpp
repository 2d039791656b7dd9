/*
 * Drives the fill of one power cell, either at once or by a tween; both ways first stop the tween
 * already running on the image.
 */
#include "minigames/frame/ui_hp_cell.h"

#include "engine/canvas/image.h"
#include "engine/core/xml.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(UIHPCell);

namespace {

constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void UIHPCell::InitHPValue(float value) {
    // A tween left running would go on to overwrite the value set here.
    Tweens::Kill(m_hpImage);
    m_hpImage->SetFill(value);
}

void UIHPCell::RefreshHP(float value) {
    Tweens::Kill(m_hpImage);
    Tweens::Fill(m_hpImage, value, kRefreshSeconds);
}

float UIHPCell::Value() const {
    return m_hpImage->Fill();
}

void UIHPCell::Describe(Fields& fields) {
    fields("hpImage", m_hpImage);
}

void UIHPCell::OnRead() {
    if (!m_hpImage) throw ContentError("a power cell needs its hpImage");
}

}  // namespace tide
