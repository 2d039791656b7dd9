#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Text;
class UIItemIcon;
struct CfgOrderTable;

/// One customer's order: the goods it wants against the warehouse's stock, and its two awards. With enough goods the
/// player delivers; otherwise "BtnGo" leads to the order's level, and a video swaps the order for another. Opened
/// with the order's slot.
class UIOrder final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void UpdateOrderInfo();
    void ClickClose();
    void OnBtnGoClick();
    void OnBtnFinished();
    void OnBtnAdClick();

private:
    int index = 0;
    const CfgOrderTable* m_order = nullptr;
    Ref<UIItemIcon> m_needItem;
    Ref<UIItemIcon> m_award1;
    Ref<UIItemIcon> m_award2;
    Ref<Text> m_txtCost;
    Ref<Text> m_txtTitle;
    Ref<Text> m_txtDetail;
    Ref<Node> m_btnGo;
    Ref<Node> m_btnFinish;
};

/// Says that the order's level lies beyond the player's, and offers the current level instead. Opened with
/// [current level id, the order's level id].
class UIOrderlock final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void OnBtnGo();

private:
    int m_currentLevel = 0;
};

}  // namespace tide
