#pragma once

#include "engine/canvas/canvas_component.h"

namespace tide {

/// Fades, greys or switches off its node and everything below it. Groups within groups combine.
class CanvasGroup final : public CanvasComponent {
public:
    /// A clear group still takes hits.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// When off, controls still block the pointer but do not respond.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When off, the pointer passes through.
    bool TakesHits() const { return m_takesHits; }
    void SetTakesHits(bool takesHits) { m_takesHits = takesHits; }
    void SetGrey(bool grey) { m_grey = grey; }

    void Affect(BranchState& state) const override;
    void Describe(Fields& fields) override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_takesHits = true;
    bool m_grey = false;
};

}  // namespace tide
