#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Text;

/// Offers energy for a video. It opens when a level cannot be paid for, and from the currency bar.
class UIGainEnergy final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

private:
    void ClickVideo();

    Ref<Node> m_video;
    Ref<Node> m_coolingDown;
    Ref<Node> m_usedUp;
    Ref<Text> m_leftCount;
    Ref<Text> m_energiesPerVideo;
    Ref<Text> m_leftTime;
    double m_lastRefresh = 0;
};

}  // namespace tide
