/*
 * Folds its settings into the inherited state: alphas multiply, so 0.5 within 0.5 gives 0.25, one
 * group suffices to switch responses or hits off, and one to grey.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/branch_state.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(CanvasGroup);

void CanvasGroup::Affect(BranchState& state) const {
    state.alpha *= m_alpha;
    state.interactable &= m_interactable;
    state.takesHits &= m_takesHits;
    state.grey |= m_grey;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", m_alpha);
    fields("interactable", m_interactable);
    fields("takesHits", m_takesHits);
    fields("grey", m_grey);
}

}  // namespace tide
