#pragma once

#include "engine/canvas/graphic.h"

namespace tide {

/// A line under the text on its node, from the first character to the last, in this graphic's colour.
class UIUnderline final : public Graphic {
public:
    UIUnderline() { SetTakesHits(false); }

    void Paint(const Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    /// Below the baseline.
    float m_lineOffset = 8;
    float m_lineThickness = 3;
};

}  // namespace tide
