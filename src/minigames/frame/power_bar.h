#pragma once

#include <vector>

#include "engine/core/object.h"

namespace tide {

class Node;
class UIHPCell;
class UIWindow;

namespace BattleEvent {
struct Battle2UIPowerChange;
}

/// The power bar that the mini-game windows carry: a row of cells, each standing for `CfgConstant.MaxPower` of the
/// level's power, and a floating tip for every change. The window owns it as a member and hands it its layout; the
/// bar listens to the level's power replies for as long as it lives.
///
///     m_powerBar.Create(*this);                       // in OnCreate
///     m_powerBar.InitContent(world->TabLevel->PowerNum, hud->power);   // in OnRefresh
///
/// The layout needs "HP1" (a cell with `UIHPCell`, the first child of "HPList") and, unless the bar shows no tips,
/// "PowerChangeTips" with a text child.
class PowerBar final : public Object {
public:
    struct Options {
        /// The digging window moves only its cells.
        bool showTips = true;
        /// How long a tip stays where its move ended before it goes; the level's HUD lets it be read.
        float tipsLinger = 0;
        /// The most the cells may span together, 0 for no limit: a level of many cells gets narrower ones, so that
        /// the bar leaves room for what sits beside it.
        float cellsWidth = 0;
    };

    /// Finds the cell and tip templates in the window's layout and begins to listen. The tip template is hidden.
    void Create(const UIWindow& window, Options options);
    void Create(const UIWindow& window) { Create(window, Options{}); }

    /// Makes the cells for a level of that full power, and fills them for the power the game starts with.
    void InitContent(int powerNum, int startPower);
    /// Sets every cell from `power`, at once with `isInit`, else with a short tween; a change other than 0 shows
    /// the tip.
    void RefreshContent(bool isInit, int changeNum);
    /// Floats "体力-n" (a drop) or "体力+n" (a rise) down from the tip's place and lets it go.
    void ShowPowerChangeTips(int changeNum);
    /// Narrows the cells to `Options::cellsWidth`, when there are too many to fit at their own width.
    void FitCells();
    void OnHandleBattleEvent(const BattleEvent::Battle2UIPowerChange& message);

    int power = 0;
    int onePower = 0;
    int hpNum = 0;
    std::vector<Ref<UIHPCell>> hpImageList;

private:
    Options m_options;
    Ref<Node> m_root;
    Ref<Node> hpPrefab;
    float m_cellWidth = 0;
    Ref<Node> hpList;
    Ref<Node> m_tipsTemplate;
};

}  // namespace tide
