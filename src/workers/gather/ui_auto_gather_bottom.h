#pragma once

#include <array>

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;

/// The strip at home with the progress of the three gathering slots; a tap opens the runs.
class UIAutoGatherBottom final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void OnAutoGatherClick();
    void StartAutoGatherGuide();
    bool GetAutoGatherUnlocked() const;

private:
    void RefreshQueues();

    Ref<Node> m_queue;
    Ref<Node> m_iconClimb, m_iconRest;
    Ref<Node> m_guideArea;
    std::array<Ref<Image>, 3> m_fills;
    std::array<Ref<Text>, 3> m_texts;
    float interval = 0;
};

}  // namespace tide
