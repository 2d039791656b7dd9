#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Text;
class UISprite;
struct CfgMarketblockTable;

/// Offers one locked market block for coins. Opened with the block's id.
class UIBuild final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void RefreshBuildState();
    void CheckAddUnlockBoothGuide();
    void ClickClose();
    void ClickBuild();

private:
    int marketBlockId = 0;
    const CfgMarketblockTable* cfgMarketblockTable = nullptr;
    Ref<Text> txtCost;
    Ref<Text> txtBuild;
    Ref<UISprite> btnSprite;
    Ref<Node> m_buildBoothGuideArea;
};

}  // namespace tide
