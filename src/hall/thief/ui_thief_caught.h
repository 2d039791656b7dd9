#pragma once

#include <memory>

#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class MarketNPC;
class Text;

/// The loot of a thief whom the player caught by tapping his marker, and its worth at list prices, which confirming
/// pays in coins. Opened with the thief's `MarketNPC`.
class UIThiefCaught : public CanvasWindow {
public:
    static void Open(const std::shared_ptr<MarketNPC>& thief);

    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void RefreshUI();
    virtual void RecoverWealth();

    int Wealth() const { return m_Wealth; }

protected:
    Ref<Button> m_ConfirmButton;
    Ref<Text> m_ConfirmText;
    Ref<Node> m_ItemPanel;
    Ref<Text> m_PriceText;
    Ref<Node> m_TemplateCell;
    std::shared_ptr<MarketNPC> m_MarketNpc;
    int m_Wealth = 0;
};

/// The same for a thief whom the posted guard caught. A thief who had taken nothing gets a panel of his own, which
/// closes without paying.
class UIThiefCaughtByCop final : public UIThiefCaught {
public:
    static void Open(const std::shared_ptr<MarketNPC>& thief);

    void OnCreate() override;
    void OnRefresh() override;
    void RecoverWealth() override;
    void CloseWindow();

private:
    Ref<Node> m_Panel1;
    Ref<Node> m_Panel2;
    Ref<Button> m_ExitButton;
};

}  // namespace tide
