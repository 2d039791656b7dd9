#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tide {

/// The game's few shared, authored eases.
class AnimCurveLibrary final : public Component {
public:
    struct AnimCurveData {
        std::string Name;
        tide::Curve Curve;
        float Time = 0.2f;

        void Describe(Fields& fields);
    };

    /// The first, for an index that it does not have.
    const AnimCurveData& At(int index) const {
        return AnimCurves.at(index >= 0 && index < std::ssize(AnimCurves) ? index : 0);
    }
    void Describe(Fields& fields) override;

    std::vector<AnimCurveData> AnimCurves;
};

}  // namespace tide
