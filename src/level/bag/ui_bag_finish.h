#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "framework/time/timer.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// A window that shows the coins of a pack and, a second later, fades the music out. Opened with the amount.
class UIBagFinish final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Timer m_timer = Timer::CreateOnceTimer(1);
};

/// The backdrop of `UIBagFinish`: a tap closes it and goes home.
class UIBagFinishMask final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tide
