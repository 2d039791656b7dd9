#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "engine/gui/gui.h"
#include "engine/text/line_editor.h"
#include "engine/text/text_layout.h"

namespace tide {

class Painter;

/// The GUI's state, shared by the pass and the widgets and by nobody else. Dear ImGui places the widgets, follows the
/// pointer and shapes their frames; their captions come from our own glyph cache, so it needs no Chinese font atlas.
class GuiFrame {
public:
    struct Caption {
        std::shared_ptr<const TextLayout> layout;
        /// Its top left corner.
        Vec2 position;
    };

    GuiFrame();
    ~GuiFrame();
    GuiFrame(const GuiFrame&) = delete;
    GuiFrame& operator=(const GuiFrame&) = delete;

    /// Throws outside the pass.
    static GuiFrame& Current();

    void Begin();
    void End();
    bool IsOpen() const { return m_open; }
    void Paint(Painter& painter) const;

    std::shared_ptr<const TextLayout> LayOut(std::string_view text, int fontSize, float wrapWidth);
    void AddCaption(ImDrawList& list, Caption caption);
    const std::vector<Caption>& Captions() const { return m_captions; }

    /// Keeps the pointer from whatever is under the area.
    void Cover(Gui::Area area) { m_covered.push_back(area); }
    bool Covers(Vec2 position) const;

    /// The widgets placed so far in the open row; negative outside rows.
    int rowLength = -1;
    /// Where each scroll area was left, to tell a caller's change of position from the player's.
    std::unordered_map<ImGuiID, Vec2> scrollPositions;
    ImGuiID editedField = 0;
    bool editedFieldShown = false;
    LineEditor editor;

private:
    using Layouts = std::unordered_map<std::string, std::shared_ptr<const TextLayout>>;

    void PaintShapes(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const;

    ImGuiContext* m_context;
    bool m_open = false;
    std::vector<Caption> m_captions;
    std::vector<Gui::Area> m_covered;
    /// A layout is kept for as long as every frame asks for it.
    Layouts m_layouts;
    Layouts m_previousLayouts;
};

}  // namespace tide
