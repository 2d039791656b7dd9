#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace tide {

/// The big button of the tap-timing game; every click runs `OnTapAction`.
class UIQTEAreaTapBtn final : public Component {
public:
    Callback<> OnTapAction;

private:
    void OnAwake() override;
    void OnClick();
};

}  // namespace tide
