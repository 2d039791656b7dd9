#pragma once

#include <optional>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class Painter;

/// A component that shows widgets of `engine/gui/gui.h`. While none is running, the GUI costs nothing.
class GuiComponent : public Component {
public:
    /// Once a frame while the component is running, before the pointer reaches any canvas. It runs in games that are
    /// not drawn too.
    virtual void OnGUI() = 0;

protected:
    /// An override must call this.
    void OnEnable() override;
};

/// Calls every running `GuiComponent` with this frame's input.
void RunGuiPass();
/// Whether the last pass put a window or button at the screen position, which then belongs to the GUI alone.
bool GuiCovers(Vec2 screenPosition);
/// Whether the last pass left anything to paint.
bool HasGuiToPaint();
void PaintGui(Painter& painter);

/// The screen position of the middle of the first visible caption that contains `text`, tags aside.
std::optional<Vec2> FindGuiCaption(std::string_view text);

}  // namespace tide
