#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tide {

/// Makes the button on its node a switch that shows one of two children.
class ToggleSpriteSwap final : public Component {
public:
    /// Raised by a tap, never by `SetOn`.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);
    void Initialize(bool on) { SetOn(on); }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override { SetOn(m_isOn); }
    void OnStart() override;
    void Click();

    Ref<Node> m_onTrans;
    Ref<Node> m_offTrans;
    bool m_isOn = true;
};

}  // namespace tide
