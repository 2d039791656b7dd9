#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Sorts the particles, figure or graphic on its node so far in front of the canvas round it, or behind it for a
/// negative order. It takes that canvas's place anew each time it is shown.
class UIParticleSorting final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(Sort()); }
    Routine Sort();
    int BaseOrder() const;

    int m_order = 0;
};

}  // namespace tide
