#pragma once

#include <array>
#include <vector>

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UISprite;
struct CfgConstantTable;
struct CfgWeekendactivityTable;

/// The weekend event's window: the event's texts and dates, four reward lines that unlock as the event's finds are
/// collected, and the day's entry into the event's next level, free or after a video. A locked skin prize opens its
/// preview. The sale offer's elements are laid out but stay hidden: the event sells nothing.
class UIUniversalActivity final : public CanvasWindow {
public:
    static constexpr int kLines = 4;

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void OnClickReward(int lineIndex);
    void OnBtnFreeEnter();
    void OnBtnADEnter();
    void OnBtnClose();
    /// The sale offer: it does nothing.
    void OnBtnADSale();
    void RefreshSaleState();
    /// What selling these objects in the sale would pay: their price times the row's `SaleTime` percent, rounded.
    static int GetSaleCoin(const CfgWeekendactivityTable& row, const std::vector<int>& listSaleObjectIDs);

private:
    struct Line {
        Ref<Node> root;
        Ref<Text> desc;
        Ref<Text> num;
        Ref<Node> reward;
        Ref<Image> icon;
        Ref<Node> ring;
        Ref<Node> hasGot;
        Ref<Node> clickGet;
        Ref<Text> rewardDesc;
    };

    void RefreshTheme();
    void RefreshLine(int lineIndex);
    void RefreshButtons();
    /// The level that the next entry plays.
    int NextLevelId() const;

    const CfgWeekendactivityTable* cfgWeekendactivityTable = nullptr;
    const CfgConstantTable* cfgConstantTable = nullptr;
    std::array<Line, kLines> goLines;
    Ref<Node> btnFreeEnter;
    Ref<Node> btnADEnter;
    Ref<Node> textNoActiveTimes;
    Ref<Node> btnADSaleCD;
    Ref<Text> textSaleCD;
    Ref<Image> imgSaleClock;
    Ref<UISprite> uiSpriteImage1;
    Ref<UISprite> uiSpriteImage2;
};

}  // namespace tide
