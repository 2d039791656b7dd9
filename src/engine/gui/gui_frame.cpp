/*
 * Holds one ImGui context and turns its output into painter calls. Begin feeds it the screen,
 * clock and pointer; the widgets then add shapes and captions; End renders the draw lists, which
 * Paint reads afterwards. Captions are kept in a list of their own, and a marker command in the
 * draw list holds the place of each, so shapes and text overlap in the order they were added.
 * ImGui's y runs down and the painter's up, so positions are flipped on the way in and out.
 */
#include "engine/gui/gui_frame.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/glyph_painting.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace tide {
namespace {

constexpr float kRounding = 4;
constexpr float kGap = 4;

/// Never called: it marks the place of a caption among the shapes.
void CaptionMark(const ImDrawList*, const ImDrawCmd*) {}

Color ToColor(ImU32 packed) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

}  // namespace

GuiFrame::GuiFrame() : m_context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // NewFrame asserts that the font atlas is built, even though captions never use it.
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    // Otherwise ImGui would draw lines by sampling its font atlas texture.
    style.AntiAliasedLinesUseTex = false;
    style.FrameRounding = kRounding;
    style.ItemSpacing = {kGap, kGap};
    style.WindowPadding = {0, 0};
    // The default minimum would enlarge windows opened for small buttons.
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
}

GuiFrame::~GuiFrame() {
    ImGui::DestroyContext(m_context);
}

void GuiFrame::Begin() {
    m_captions.clear();
    m_covered.clear();
    // Layouts of the last pass stay within reach for this one; those it does not ask for are
    // dropped at the next Begin.
    m_previousLayouts = std::exchange(m_layouts, {});
    editedFieldShown = false;

    const Vec2 screen(Display::Size());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = Clock::UnscaledDelta();
    // On a screen 720 high, a pointer at 700 from the bottom is at 20 from the top.
    io.MousePos = {Input::PointerPosition().x, screen.y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    ImGui::NewFrame();
    m_open = true;
}

void GuiFrame::End() {
    m_open = false;
    ImGui::Render();
    // Reached when the edited field ended its editing, or was not called at all in this pass.
    if (editedField != 0 && !editedFieldShown) {
        editedField = 0;
        Display::StopTextInput();
    }
}

std::shared_ptr<const TextLayout> GuiFrame::LayOut(std::string_view text, int fontSize, float wrapWidth) {
    // The numbers come first, so spaces or digits in the text cannot make two different requests
    // share a key.
    const auto [entry, isNew] = m_layouts.try_emplace(fmt::format("{} {} {}", fontSize, wrapWidth, text));
    if (!isNew) return entry->second;
    if (const auto kept = m_previousLayouts.find(entry->first); kept != m_previousLayouts.end()) {
        return entry->second = kept->second;
    }
    const TextFormat format{.size = static_cast<float>(fontSize), .bold = false, .wrapWidth = wrapWidth};
    return entry->second = std::make_shared<TextLayout>(LayOutText(MainFont(), ParseMarkup(text), format));
}

void GuiFrame::AddCaption(ImDrawList& list, Caption caption) {
    // AddCallback also opens a fresh command for later shapes, so the mark is the last but one. It
    // carries the clip rectangle in force now, which Paint applies to the glyphs.
    list.AddCallback(CaptionMark, nullptr);
    // A mark has no vertices, so the offset of the one just added is free to carry the caption's index.
    list.CmdBuffer[list.CmdBuffer.Size - 2].VtxOffset = static_cast<unsigned>(m_captions.size());
    m_captions.push_back(std::move(caption));
}

bool GuiFrame::Covers(Vec2 position) const {
    return std::ranges::any_of(m_covered, [position](const Gui::Area& area) {
        const Vec2 inside = position - Vec2(area.x, area.y);
        // The right and bottom edges are outside, so of two touching areas only one covers the
        // shared edge.
        return inside.x >= 0 && inside.y >= 0 && inside.x < area.width && inside.y < area.height;
    });
}

void GuiFrame::Paint(Painter& painter) const {
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    painter.SetScreenMatrix(Mat4(1));
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ImGui gives the clip as left, top, right, bottom. With a height of 720, top 100 and
            // bottom 130 become 590 to 620.
            painter.SetClip(Box2{{clip.x, height - clip.w}, {clip.z, height - clip.y}});
            if (command.UserCallback != CaptionMark) {
                PaintShapes(painter, *list, command);
                continue;
            }
            const Caption& caption = m_captions[command.VtxOffset];
            const Vec2 origin(caption.position.x, height - caption.position.y);
            ShapeGlyphs(*caption.layout, origin, {},
                        [&](const Ink& ink, std::span<const PaintVertex> quads) { painter.Quads(ink, quads); });
        }
    }
    // Without this, the last command's clip would stay on for whatever is painted next.
    painter.SetClip(std::nullopt);
}

void GuiFrame::PaintShapes(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const {
    // The command opened after a mark can stay empty, and minmax must not be given an empty range.
    if (command.ElemCount == 0) return;
    const std::span<const ImDrawIdx> used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // Commands share the list's vertices, so only the span in use is copied and its indices are
    // shifted: 40, 41, 42 become 0, 1, 2.
    const auto [first, last] = std::ranges::minmax(used);
    const float height = ImGui::GetDrawData()->DisplaySize.y;

    std::vector<PaintVertex> vertices;
    for (int i = first; i <= last; ++i) {
        const ImDrawVert& vertex = list.VtxBuffer[i];
        vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, ToColor(vertex.col)});
    }
    std::vector<std::uint16_t> indices;
    for (const ImDrawIdx index : used) indices.push_back(static_cast<std::uint16_t>(index - first));
    painter.Triangles({.texture = static_cast<const Texture*>(command.TextureId)}, vertices, indices);
}

}  // namespace tide
