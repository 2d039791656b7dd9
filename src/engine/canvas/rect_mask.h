#pragma once

#include "engine/canvas/canvas_component.h"

namespace tide {

/// Cuts its node and everything below it, nested canvases too, to its rect: both the picture and the hits.
class RectMask final : public CanvasComponent {
public:
    void Affect(BranchState& state) const override;
};

}  // namespace tide
