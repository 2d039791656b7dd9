#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "framework/time/timer.h"
#include "market/shop/sea_tool_shop_event.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class DataSeatoolShop;
class Image;
class Text;
class UIPageView;
class UISprite;

/// One cell of the shop's grid: a tool's icon in its frame, with the one state that matters (its price, in force,
/// owned, used up for today, locked).
class UISeatoolShopGridItem {
public:
    /// `onClick` is bound to the window, which owns the cell.
    UISeatoolShopGridItem(Ref<Node> cell, int index, const Callback<>& onClick);

    void Refresh();
    void OnDisplayItemDesc();
    void OnSelected(int objectID);
    void OnBtnClickItem();
    void Clear();
    Ref<Node> GetNode() const { return m_cell; }

    int itemIndex = 0;
    int objectId = 0;

private:
    Ref<Node> m_cell;
    Ref<Button> m_interact;
    Ref<Button> m_objectButton;
    Ref<Image> m_icon;
    Ref<UISprite> m_frame;
    std::vector<Ref<Node>> m_states;
    Ref<Node> m_effect, m_coinCost, m_empty, m_adCost, m_own, m_notOwn, m_lock;
    Ref<Text> m_coinCostText;
};

/// One page of up to nine cells.
class UISeatoolShopPageItem {
public:
    /// `onClick` is given a cell's position on the page.
    UISeatoolShopPageItem(Ref<Node> page, Ref<Node> cellTemplate, int pageIndex, Callback<int> onClick);

    void Refresh();
    void Clear();
    std::vector<std::unique_ptr<UISeatoolShopGridItem>>& Cells() { return m_cells; }

    int currentPageIndex = 0;
    int maxGridNum = 0;
    int startItemIndex = 0;

private:
    Ref<Node> m_page;
    Ref<Node> m_grid;
    Ref<Node> m_cellTemplate;
    Callback<int> m_onClick;
    std::vector<std::unique_ptr<UISeatoolShopGridItem>> m_cells;
};

/// The shop of sea tools, full screen: the tools in pages of nine, and a panel with the chosen tool's details and the
/// way to get it, for coins or for a video. Tools locked behind a level of the collection book say so.
class UISeatoolShop final : public CanvasWindow {
public:
    /// Hours, minutes and seconds, two digits each at least: "01:02:05", "100:00:00".
    static std::string getTimeString(int time);

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RefreshAllPage();
    void RefreshItemDescription();
    void RefreshBtnState();
    void RefreshCoin();
    void RefreshTime();
    void OnBtnLeft();
    void OnBtnRight();
    void OnBtnClear();
    void OnClickBtnBuy();

    int CurrentObjectID() const { return currentObjectID; }
    int CurrentPage() const { return currentPage; }
    /// The shown cell of that tool, or null.
    Ref<Node> FindCell(int objectID) const;

private:
    void OnClickItem(const SeaToolShopEvent::OnClickItem& message);
    void OnRefreshAll(const SeaToolShopEvent::RefreshAllUIInfo& message);
    void OnBuy(const SeaToolShopEvent::MSG_BuySeaTools& message);
    void OnSelected(const SeaToolShopEvent::RefreshSelectedItem& message);
    void playCoinCostAnim(const std::string& label);
    void ClickCell(int page, int position);

    Ref<DataSeatoolShop> m_data;
    int currentObjectID = 0;
    int currentPage = 0;
    int maxPageNum = 0;
    std::vector<std::unique_ptr<UISeatoolShopPageItem>> m_pages;
    Ref<UIPageView> m_pageView;
    Timer m_timer = Timer::CreatePepeatTimer(0, 0.5f);

    Ref<Node> m_content;
    Ref<Node> m_pageTemplate;
    Ref<Node> m_boxTemplate;
    Ref<Text> m_textCoin;
    Ref<Text> m_costCoinText;
    Vec3 m_costCoinPosition{0};
    Ref<Image> m_imgSeaTool;
    Ref<Text> m_desc, m_name, m_duration, m_remainTimes, m_permanent, m_centerTextCoin, m_effectTime, m_lockText;
    Ref<Node> m_btnBuy, m_btnFreeAD, m_inEffect, m_ownItem, m_centerEmpty, m_signIn, m_lockCondition;
    Ref<Node> m_btnLeft, m_btnRight;
};

}  // namespace tide
