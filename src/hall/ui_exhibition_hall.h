#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Canvas;
class CanvasGroup;
class DataExhibitionHall;
class Text;
class UIBoothBlock;
class UIExhibitionBooth;
class UIExhibitionPiggyBank;
class UIHallPage;

/// The hall as the player sees it at home: one page of market blocks, stalls and the museum wing with every walking
/// figure, behind the home hub's panels. It is never closed; during a level it stays open, hidden, deaf and frozen, so
/// that the page, its walkers and their pools live on. It is also the hall's switchboard: it hears the hall's messages
/// and hands each to its page, keeps the one selected block and the one selected stall, and runs the two guide checks
/// that the home asks for.
class UIExhibitionHall final : public CanvasWindow {
public:
    static constexpr int kHallId = 101;

    void OnCreate() override;
    void OnUpdate() override;

    /// True hides and freezes the hall behind a level; false shows it.
    void RunBackGround(bool bRun);
    bool IsInBackground() const { return m_inBackground; }
    /// Both run in the next update.
    void CheckUnlockBoothGuide() { startCheckUnlockBoothGuide = true; }
    void CheckUpgradeBoothGuide() { startCheckUpgradeBoothGuide = true; }
    void FocusBlock(int blockID);
    Ref<UIBoothBlock> GetBoothBlock(int blockID) const;
    void ShowExpAnim(Vec3 position, int count);
    Ref<UIHallPage> Page() const { return pages.empty() ? nullptr : pages.front(); }

    static Ref<UIBoothBlock> SelectedBlock();
    static void SetSelectedBlock(Ref<UIBoothBlock> block);
    static Ref<UIExhibitionBooth> SelectedBooth();
    static void SetSelectedBooth(Ref<UIExhibitionBooth> booth);
    static Ref<Canvas> GetRootCanvas();

private:
    void CreatePages();
    void CreatePage(int pageID);
    void InitOldNPCs();
    void InitOldOrderNPC();
    void InitWorkerNPC();
    void Subscribe();
    void SwitchPage(int pageIndex);
    void OnBtnLeft() { SwitchPage(currentPageIndex - 1); }
    void OnBtnRight() { SwitchPage(currentPageIndex + 1); }
    void RefreshCoin();
    void FlyCoins(Ref<Node> from, int rewardNum);
    void OnDisplayBuffBubble();

    Ref<DataExhibitionHall> dataExhibitionHall;
    Ref<Node> hallPageTemplte;
    Ref<Node> hallPageParents;
    Ref<Node> tranCoin;
    Ref<Text> txtCoin;
    Ref<Node> btnLeft;
    Ref<Node> btnRight;
    Ref<UIExhibitionPiggyBank> piggyBank;
    Ref<CanvasGroup> canvsGroup;
    std::vector<Ref<UIHallPage>> pages;
    int currentPageIndex = 0;
    Ref<Node> goCoinBuff;
    Ref<Node> buffBubble;
    bool startCheckUnlockBoothGuide = false;
    bool startCheckUpgradeBoothGuide = false;
    bool m_inBackground = false;
};

}  // namespace tide
