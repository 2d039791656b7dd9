#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The cover over one piece of the fox puzzle, which a claimed task lifts.
class UIFoxActivityPuzzleCell final : public Component {
public:
    static constexpr float kEffectSeconds = 0.7f;

    int PuzzleCellId() const { return m_puzzleCellID; }
    /// Plays the effect of the cover lifting, from its start.
    void ShowUnlockFX();

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    int m_puzzleCellID = 0;
    Ref<Node> m_unlockFX;
};

}  // namespace tide
