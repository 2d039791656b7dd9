#pragma once

#include <string>

#include "ui/windows/canvas_window.h"

namespace tide {

class DataHire;
class Node;
class Text;

/// The hire lottery: a free draw and a video draw, each a few a day with a cool-down between, and a draw for diamonds.
/// It shows what is left of each and how many paid draws remain until the guaranteed one, refreshed once a second.
class UIHire final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    /// "TxtRemainCount": the paid draws up to and including the next guaranteed one, empty when none is guaranteed.
    static std::string RemainCountText(int totalPaidDraws, int floorsLotteryNum);

private:
    void ClickFree();
    void ClickVideo();
    void ClickDiamonds();
    void RefreshCounters();
    void RefreshRedPoints();
    void OnGuideStep();

    Ref<DataHire> m_hire;
    Ref<Text> m_txtFreeRemain;
    Ref<Text> m_txtADRemain;
    Ref<Text> m_txtCost;
    Ref<Text> m_txtRemainCount;
    Ref<Node> m_freeRed;
    Ref<Node> m_adRed;
    Ref<Node> m_guideArea;
    float m_sinceRefresh = 0;
};

/// Lights the home's recruit entry while a free or a video draw can be had now.
class UIHireRed final : public Component {
public:
    void OnAwake() override;
    void OnUpdate() override;
    void Describe(Fields& fields) override;

private:
    void Refresh();

    Ref<Node> m_red;
    Ref<DataHire> m_hire;
    float m_sinceRefresh = 1;
};

}  // namespace tide
