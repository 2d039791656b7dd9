#pragma once

#include "engine/gui/gui_pass.h"

namespace tide {

/// The frame rate, measured twice a second and drawn in red at the bottom left, over everything. It starts off and
/// lives across scenes; the GM panel and the level screen's hidden switch turn it on.
class ShowFPS final : public GuiComponent {
public:
    static constexpr float f_UpdateInterval = 0.5f;

    static Ref<ShowFPS> instance();
    /// Made once, by a game started with the developer tools.
    static Ref<ShowFPS> Create();

    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    float Fps() const { return f_Fps; }
    /// As drawn.
    std::string Caption() const;

    void OnGUI() override;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool m_shown = false;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

}  // namespace tide
