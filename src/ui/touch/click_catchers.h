#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"

namespace tide {

/// An invisible area that blocks touches.
class NoDrawingGraphic final : public Graphic {};

/// An invisible area that reports clicks.
class UIEmptyClicker final : public Graphic, public ClickHandler {
public:
    Signal<> OnClickEvent;

    void OnPointerClick(const PointerEvent&) override { OnClickEvent(); }
};

/// A block of colour that reports clicks.
class UIEmptyImage final : public Image, public ClickHandler {
public:
    Signal<> OnClickEvent;

    void OnPointerClick(const PointerEvent&) override { OnClickEvent(); }
};

/// Hands every click on its node on to the first thing beneath, be that on a canvas or in the level.
class UIPassClicker final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tide
