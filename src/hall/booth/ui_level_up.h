#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UISprite;
struct CfgStalllevelTable;

/// Raises one stall by a level for coins: what the stall holds and earns now, and what it will after. Opened with the
/// stall's id; the first upgrade of the guide is free.
class UILevelUp final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

    void RefreshUpgradeState();
    void ClickUpgrade();
    void ClickClose();
    void ShowLevelUpEffect();
    bool IsFirstTimeUpgradeGuide() const;
    void CheckAddUpgradeGuide();
    void CheckClickCloseGuide();
    int StallId() const { return stallId; }

private:
    int stallId = 0;
    const CfgStalllevelTable* cfgStalllevelTable = nullptr;
    Ref<Text> txtCost;
    Ref<Text> txtBuild;
    Ref<UISprite> btnSprite;
    Ref<Node> upgradeContent;
    Ref<Node> maxContent;
    Ref<Node> levelupEffect;
    Ref<Image> stallImage;
    Ref<Node> m_upgradeGuideArea;
    Ref<Node> m_closeGuideArea;
};

}  // namespace tide
