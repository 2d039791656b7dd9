/*
 * Plays the unlock effect of a cover for a fixed time and switches it off again, doing nothing
 * where no effect node is set.
 */
#include "hub/fox/ui_fox_activity_puzzle_cell.h"

#include "engine/motion/tween.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(UIFoxActivityPuzzleCell);

void UIFoxActivityPuzzleCell::OnAwake() {
    if (m_unlockFX) m_unlockFX->SetActive(false);
}

void UIFoxActivityPuzzleCell::ShowUnlockFX() {
    if (!m_unlockFX) return;
    // An effect still running has to go off first, or switching it on would not start it over.
    m_unlockFX->SetActive(false);
    m_unlockFX->SetActive(true);
    Tweens::After(m_unlockFX, kEffectSeconds, Bind(this, [this] { m_unlockFX->SetActive(false); }));
}

void UIFoxActivityPuzzleCell::Describe(Fields& fields) {
    fields("puzzleCellID", m_puzzleCellID);
    fields("unlockFX", m_unlockFX);
}

}  // namespace tide
