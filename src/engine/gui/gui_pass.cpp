/*
 * Runs the OnGUI methods of the running components once a frame and answers questions about the
 * result. The ImGui frame is created and begun by the first widget that asks for it, so a pass
 * without widgets never starts one. The finished frame stays until the next pass, for painting,
 * pointer tests and caption searches.
 */
#include "engine/gui/gui_pass.h"

#include <stdexcept>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/roster.h"
#include "engine/gui/gui_frame.h"
#include "platform/display.h"
#include "platform/slot.h"
#include "platform/utf8.h"

namespace tide {
namespace {

struct PassState {
    Roster<GuiComponent> components;
    /// Exists from the first widget until a pass has none.
    std::optional<GuiFrame> frame;
    // Widgets throw while this is false.
    bool running = false;
};

Slot<PassState> g_pass;

/// Between screen positions and the GUI's, either way.
Vec2 Flipped(Vec2 position) {
    return {position.x, static_cast<float>(Display::Size().y) - position.y};
}

}  // namespace

void GuiComponent::OnEnable() {
    // Removing first keeps a component that is enabled again from being listed twice.
    g_pass->components.Remove(*this);
    g_pass->components.Add(*this);
}

GuiFrame& GuiFrame::Current() {
    PassState& pass = *g_pass;
    if (!pass.running) throw std::logic_error("GUI widgets may be used only inside OnGUI");
    if (!pass.frame) pass.frame.emplace();
    // Only the first widget of a pass gets here with the frame closed.
    if (!pass.frame->IsOpen()) pass.frame->Begin();
    return *pass.frame;
}

void RunGuiPass() {
    PassState& pass = *g_pass;
    pass.running = true;
    pass.components.ForEach([](GuiComponent& component) {
        if (component.IsRunning()) Guarded("OnGUI", [&] { component.OnGUI(); });
    });
    pass.running = false;

    if (pass.frame && pass.frame->IsOpen()) {
        pass.frame->End();
    } else {
        // No widget was called, so the context goes, and the remembered scroll positions with it.
        pass.frame.reset();
    }
}

bool GuiCovers(Vec2 screenPosition) {
    return g_pass->frame && g_pass->frame->Covers(Flipped(screenPosition));
}

bool HasGuiToPaint() {
    return g_pass->frame.has_value();
}

void PaintGui(Painter& painter) {
    if (g_pass->frame) g_pass->frame->Paint(painter);
}

std::optional<Vec2> FindGuiCaption(std::string_view text) {
    if (!g_pass->frame) return std::nullopt;
    for (const GuiFrame::Caption& caption : g_pass->frame->Captions()) {
        std::string shown;
        for (const PlacedGlyph& glyph : caption.layout->glyphs) Utf8::Append(shown, glyph.source.code);
        // Gives the centre of the first caption that contains the text, in screen coordinates. A
        // text split over two captions is not found.
        if (shown.find(text) != std::string::npos) return Flipped(caption.position + caption.layout->size / 2.0f);
    }
    return std::nullopt;
}

}  // namespace tide
