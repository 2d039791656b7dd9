#pragma once

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tide {

/// Pops a part of the tap-timing window in when it starts: it grows from `fromScale` and fades in from `fromAlpha`
/// after `delay`, then runs `Callback`.
class UIQTETweener final : public Component {
public:
    void Describe(Fields& fields) override;

    float _delay = 0;
    float _fromScale = 0.6f;
    float _toScale = 1;
    float _scaleDuration = 0.5f;
    float _fromAlpha = 0;
    float _toAlpha = 1;
    float _alphaDuration = 0.5f;
    Curve _easeCurve;
    tide::Callback<> Callback;

private:
    void OnStart() override;
};

}  // namespace tide
