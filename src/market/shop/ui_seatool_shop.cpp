/*
 * Draws the tool shop as pages of cells beside a detail panel for one selected tool. A click on a
 * cell travels through its page to the window and comes back as a message with the tool's id; the
 * window then redraws the pages and the panel. The panel in turn announces the selected id, which
 * the cells use to choose their frames. Pages and cells are cloned on demand and reused, so a cell
 * stands for a place in the sorted list, and its tool may change with each sort. Purchases go to
 * the shop data, whose messages trigger the next redraw.
 */
#include "market/shop/ui_seatool_shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "market/shop/data_seatool_shop.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_page_view.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr Color kAllowanceLeft{39 / 255.f, 67 / 255.f, 108 / 255.f, 1};
constexpr Color kAllowanceGone{182 / 255.f, 5 / 255.f, 5 / 255.f, 1};
// Added to the label's resting height: from y 50 the label moves to -70.
constexpr float kCostRise = -120;

Ref<DataSeatoolShop> Shop() {
    return GetData<DataSeatoolShop>();
}

const CfgShopitemTable& Row(int objectID) {
    return CfgShopitem::Get(objectID);
}

// Refers into the shop's map, so the reference must not be kept across a clear of that map.
const SeaToolItemInfo& State(int objectID) {
    return Shop()->dic_seaToolItemInfo.at(objectID);
}

bool IsTimed(const CfgShopitemTable& tool) {
    return tool.LimitType == static_cast<int>(ShopLimitType::Timed);
}

bool IsPermanent(const CfgShopitemTable& tool) {
    return tool.LimitType == static_cast<int>(ShopLimitType::Permanent);
}

}  // namespace

// `index` is the place in the whole sorted list, not in the page. Both buttons of the cell run the
// same callback.
UISeatoolShopGridItem::UISeatoolShopGridItem(Ref<Node> cell, int index, const Callback<>& onClick)
    : itemIndex(index), m_cell(cell) {
    const auto find = [&](std::string_view name) { return m_cell->FindDescendant(name); };
    m_interact = find("objectInteract")->Get<Button>();
    const Ref<Node> object = find("Object");
    m_objectButton = object->Get<Button>();
    m_icon = object->Get<Image>();
    m_interact->clicked.Add(onClick);
    m_objectButton->clicked.Add(onClick);
    m_frame = find("Frame")->Get<UISprite>();
    m_effect = find("BoxEffectText");
    m_coinCost = find("BoxCoinCostText");
    m_coinCostText = find("BoxCoinCostPrice")->Get<Text>();
    m_empty = find("BoxEmptyImg");
    m_adCost = find("BoxADCostText");
    m_own = find("BoxOwnText");
    m_notOwn = find("BoxNotOwnText");
    m_lock = find("BoxLockText");
    m_states = {m_effect, m_coinCost, m_empty, m_adCost, m_own, m_notOwn, m_lock};
    for (const Ref<Node>& state : m_states) state->SetActive(false);
    const std::vector<int>& order = Shop()->list_seaToolItemSortID;
    if (itemIndex < std::ssize(order)) objectId = order[itemIndex];
    // The first tool of the list is the window's initial selection, so its cell starts with a
    // selected frame.
    if (index == 0 && objectId) {
        m_frame->SetSpriteName(DataSeatoolShop::IsLocked(objectId) ? "Toolshop_bg02_5" : "Toolshop_bg02_2");
    }
}

void UISeatoolShopGridItem::Refresh() {
    // Must come first: `OnDisplayItemDesc` hides the cell again when the list is too short for it.
    m_cell->SetActive(true);
    OnDisplayItemDesc();
}

// Looks the tool up anew each time because sorting may have moved another one here. A cell past
// the end of the list is hidden but keeps its old `objectId`, so other methods also test whether
// the node is active.
void UISeatoolShopGridItem::OnDisplayItemDesc() {
    const std::vector<int>& order = Shop()->list_seaToolItemSortID;
    if (itemIndex >= std::ssize(order)) return m_cell->SetActive(false);
    objectId = order[itemIndex];
    const CfgShopitemTable& tool = Row(objectId);
    const SeaToolItemInfo& state = State(objectId);
    ShowLateSprite(*m_icon, "UITexture/IconSeafood/", tool.ItemPic);
    // Clears the badge of the previous tool; below, at most one is shown again.
    for (const Ref<Node>& widget : m_states) widget->SetActive(false);
    m_coinCostText->SetText(ToText(tool.Currencyprice.Num));
    const bool locked = DataSeatoolShop::IsLocked(objectId);
    m_icon->SetGrey(locked);
    // The lock outranks the other badges, so a locked tool shows neither a price nor an effect.
    if (locked) {
        m_frame->SetSpriteName("Toolshop_bg02_3");
        return m_lock->SetActive(true);
    }
    const bool inForce = Shop()->isObjectValid(objectId);
    const bool left = state.remainBuyTimes > 0;
    const auto show = [](const Ref<Node>& widget) { widget->SetActive(true); };
    switch (tool.Buytype) {
        case static_cast<int>(ShopBuyType::Video):
            // A running effect outranks the allowance: a tool started with its last use shows
            // `m_effect` until it expires, and only then `m_empty`.
            if (IsTimed(tool)) show(inForce ? m_effect : left ? m_adCost : m_empty);
            if (IsPermanent(tool)) show(left ? m_adCost : m_own);
            break;
        case static_cast<int>(ShopBuyType::Coins):
            if (IsTimed(tool)) show(inForce ? m_effect : left ? m_coinCost : m_empty);
            if (IsPermanent(tool)) show(left ? m_coinCost : m_own);
            break;
        case static_cast<int>(ShopBuyType::NotSold):
            if (IsPermanent(tool)) show(left ? m_notOwn : m_own);
            break;
        default: break;
    }
}

// Lock and selection together choose one of four frames. Hidden cells are skipped, since their
// `objectId` may be out of date.
void UISeatoolShopGridItem::OnSelected(int selectedID) {
    if (!m_cell->IsActive() || !objectId) return;
    const bool locked = DataSeatoolShop::IsLocked(objectId);
    const bool selected = selectedID == objectId;
    m_frame->SetSpriteName(locked && selected ? "Toolshop_bg02_5"
                           : locked           ? "Toolshop_bg02_3"
                           : selected         ? "Toolshop_bg02_2"
                                              : "Toolshop_bg02");
    m_icon->SetGrey(locked);
}

void UISeatoolShopGridItem::OnBtnClickItem() {
    if (!objectId) return;
    const SeaToolItemInfo& state = State(objectId);
    // The logged lastTime is negative while the tool runs: started 100 seconds ago with `Validity`
    // 300, it reads -200.
    GameLog::Log(fmt::format(
        "UISeatoolShopGridItem : itemIndex: {}, objectID: {}, lastTime: {}, remainTimes: {}", itemIndex, objectId,
        TimeUtil::GetNowUnixTimeSeconds() - state.startEffectTime - Row(objectId).Validity, state.remainBuyTimes));
    SendMessage(SeaToolShopEvent::OnClickItem{.objectID = objectId});
}

// Drops the click callbacks, which lead back to the window; the window calls this through its
// pages when it is destroyed.
void UISeatoolShopGridItem::Clear() {
    if (m_interact) m_interact->clicked.Clear();
    if (m_objectButton) m_objectButton->clicked.Clear();
}

// Creates no cells yet; `Refresh` clones them once it knows how many the page needs.
UISeatoolShopPageItem::UISeatoolShopPageItem(Ref<Node> page, Ref<Node> cellTemplate, int pageIndex,
                                             Callback<int> onClick)
    : currentPageIndex(pageIndex),
      m_page(page),
      m_grid(page->FindDescendant("GridLayout")),
      m_cellTemplate(cellTemplate),
      m_onClick(std::move(onClick)) {}

void UISeatoolShopPageItem::Refresh() {
    const int shown = static_cast<int>(Shop()->list_seaToolItemSortID.size());
    // With 20 tools listed, page 2 starts at 18 and gets 2 cells; page 3 would come to -7 and is
    // clamped to 0.
    maxGridNum =
        std::clamp(shown - currentPageIndex * DataSeatoolShop::kItemsPerPage, 0, DataSeatoolShop::kItemsPerPage);
    startItemIndex = currentPageIndex * DataSeatoolShop::kItemsPerPage;
    for (int i = 0; i < maxGridNum; ++i) {
        if (i >= std::ssize(m_cells)) {
            const Ref<Node> cell = m_cellTemplate->Clone(m_grid);
            // The copy lets the cell's callback work without referring to the page object. It
            // passes `i`, the place within the page, which `ClickCell` expects.
            const Callback<int> onClick = m_onClick;
            m_cells.push_back(
                std::make_unique<UISeatoolShopGridItem>(cell, startItemIndex + i, [onClick, i] { onClick(i); }));
        }
        m_cells[i]->itemIndex = startItemIndex + i;
        m_cells[i]->Refresh();
    }
    // Cells left over from a longer list lie past its end now, so this call hides them instead of
    // destroying them.
    for (int i = maxGridNum; i < std::ssize(m_cells); ++i) m_cells[i]->OnDisplayItemDesc();
    m_page->SetActive(true);
}

void UISeatoolShopPageItem::Clear() {
    for (const auto& cell : m_cells) cell->Clear();
}

TIDE_WINDOW(UISeatoolShop, .FullScreen = true);

// 3725 seconds read "01:02:05". Hours are not cut at 24, so 100 hours read "100:00:00". The time
// must not be negative; `RefreshTime` clamps it.
std::string UISeatoolShop::getTimeString(int time) {
    const auto part = [](int value) { return (value <= 9 ? "0" : "") + ToText(value); };
    return part(time / 3600) + ":" + part(time % 3600 / 60) + ":" + part(time % 3600 % 60);
}

void UISeatoolShop::OnCreate() {
    m_data = Shop();
    // The states must exist before they can be sorted or counted into pages. `maxPageNum` is set
    // here and not changed by later redraws.
    m_data->loadShopItems();
    m_data->resortDisplayShopItems();
    maxPageNum = m_data->getMaxPageCount();
    OnClick("clear", &UISeatoolShop::OnBtnClear);
    OnClick("BtnBack", &UISeatoolShop::Close);
    OnClick("BtnLeft", &UISeatoolShop::OnBtnLeft);
    OnClick("BtnRight", &UISeatoolShop::OnBtnRight);
    OnClick("BtnBuy", &UISeatoolShop::OnClickBtnBuy);
    // Both buttons share one handler, because `Buy` itself chooses between video and coins by the
    // tool's `Buytype`.
    OnClick("BtnFreeAD", &UISeatoolShop::OnClickBtnBuy);
    m_btnLeft = Find("BtnLeft");
    m_btnRight = Find("BtnRight");
    m_textCoin = Find<Text>("TextCoin");
    m_costCoinText = Find<Text>("CostCoinText");
    // Remembered before an animation moves the label, so that each run can start from the same
    // spot.
    m_costCoinPosition = m_costCoinText->GetNode().LocalPosition();
    m_costCoinText->GetNode().SetActive(false);
    m_pageTemplate = Find("PageItemTemplate");
    m_boxTemplate = Find("BoxTemplate");
    // The templates serve only for cloning and stay hidden; the clones are switched on when they
    // are refreshed.
    m_pageTemplate->SetActive(false);
    m_boxTemplate->SetActive(false);
    m_pageView = Find<UIPageView>("ScrollView");
    m_pageView->SetInteractable(false);
    m_content = Find("SvContent");
    m_imgSeaTool = Find<Image>("ImgSeaTool");
    m_desc = Find<Text>("TextSeaToolDesc");
    m_name = Find<Text>("TextItemName");
    m_duration = Find<Text>("TextDuration");
    m_remainTimes = Find<Text>("TextRemainTimes");
    m_remainTimes->SetColor(kAllowanceLeft);
    m_permanent = Find<Text>("TextPermanent");
    m_centerTextCoin = Find<Text>("centerTextCoin");
    m_centerTextCoin->SetText("");
    m_inEffect = Find("TextInEffect");
    m_effectTime = Find<Text>("TextEffectTime");
    m_effectTime->SetText("");
    m_ownItem = Find("TextOwnItem");
    m_centerEmpty = Find("ImgCenterEmpty");
    m_signIn = Find("TextSignIn");
    m_lockCondition = Find("LockCondition");
    m_lockText = Find<Text>("LockConditionText");
    m_btnBuy = Find("BtnBuy");
    m_btnFreeAD = Find("BtnFreeAD");
    for (const Ref<Node>& state :
         {m_btnBuy, m_btnFreeAD, m_inEffect, m_ownItem, m_centerEmpty, m_signIn, m_lockCondition})
        state->SetActive(false);
    EventGrouper.AddListener(this, &UISeatoolShop::OnClickItem);
    EventGrouper.AddListener(this, &UISeatoolShop::OnRefreshAll);
    EventGrouper.AddListener(this, &UISeatoolShop::OnBuy);
    EventGrouper.AddListener(this, &UISeatoolShop::OnSelected);
    m_timer.Reset();
    // With an empty list there is nothing to select, and `RefreshItemDescription` does nothing for
    // id 0.
    if (!m_data->list_seaToolItemSortID.empty()) currentObjectID = m_data->list_seaToolItemSortID.front();
}

void UISeatoolShop::OnRefresh() {
    // The pages come first: the description ends by sending the selected id, and only cells that
    // already exist can take their frame from it.
    RefreshAllPage();
    RefreshItemDescription();
    RefreshBtnState();
    RefreshCoin();
}

void UISeatoolShop::OnUpdate() {
    // The timer is tested first so that it advances even while no remaining time is on display.
    if (m_timer.Update(static_cast<float>(Clock::Delta())) && m_inEffect->IsActive()) RefreshTime();
}

void UISeatoolShop::OnDestroy() {
    for (const auto& page : m_pages) page->Clear();
}

void UISeatoolShop::OnClickItem(const SeaToolShopEvent::OnClickItem& message) {
    GameLog::Log(fmt::format("UISeatoolShop : objectID: {},remainBuyTimes{}", message.objectID,
                             State(message.objectID).remainBuyTimes));
    currentObjectID = message.objectID;
    RefreshAllPage();
    RefreshItemDescription();
}

void UISeatoolShop::OnRefreshAll(const SeaToolShopEvent::RefreshAllUIInfo&) {
    RefreshAllPage();
    RefreshItemDescription();
}

// The coin total is not redrawn here; for a coin purchase the animation does that when it ends.
void UISeatoolShop::OnBuy(const SeaToolShopEvent::MSG_BuySeaTools& message) {
    RefreshAllPage();
    RefreshItemDescription();
    const CfgShopitemTable& tool = Row(currentObjectID);
    if (tool.Buytype == static_cast<int>(ShopBuyType::Coins) && message.isGet)
        playCoinCostAnim("-" + ToText(tool.Currencyprice.Num));
}

void UISeatoolShop::OnSelected(const SeaToolShopEvent::RefreshSelectedItem& message) {
    for (const auto& page : m_pages)
        for (const auto& cell : page->Cells()) cell->OnSelected(message.objectID);
}

// Goes through the cell instead of storing an id in the callback, so that the click selects
// whichever tool the cell shows now.
void UISeatoolShop::ClickCell(int page, int position) {
    m_pages.at(page)->Cells().at(position)->OnBtnClickItem();
}

// Hidden cells may still carry the id of an earlier tool, hence the test for active nodes. Null
// when no visible cell shows the tool.
Ref<Node> UISeatoolShop::FindCell(int objectID) const {
    for (const auto& page : m_pages)
        for (const auto& cell : page->Cells())
            if (cell->objectId == objectID && cell->GetNode()->IsActive()) return cell->GetNode();
    return nullptr;
}

// On the first page only the right arrow can show, on the last only the left. With one page or
// none, both are hidden.
void UISeatoolShop::RefreshBtnState() {
    m_btnLeft->SetActive(currentPage > 0);
    m_btnRight->SetActive(currentPage < maxPageNum - 1);
}

void UISeatoolShop::OnBtnLeft() {
    if (currentPage <= 0) return;
    m_pageView->MoveToIndex(--currentPage);
    RefreshBtnState();
}

void UISeatoolShop::OnBtnRight() {
    if (currentPage >= maxPageNum - 1) return;
    m_pageView->MoveToIndex(++currentPage);
    RefreshBtnState();
}

void UISeatoolShop::RefreshCoin() {
    m_textCoin->SetText(ToText(GetData<DataPlayer>()->Coins));
}

void UISeatoolShop::RefreshTime() {
    const SeaToolItemInfo& state = State(currentObjectID);
    // Started at 1000 with `Validity` 600, a tool has 350 seconds left at 1250, shown as
    // "00:05:50". The clamp keeps the display at zero if the panel is redrawn a little after the
    // end.
    const int left = Row(currentObjectID).Validity + state.startEffectTime - TimeUtil::GetNowUnixTimeSeconds();
    m_effectTime->SetText(getTimeString(std::max(left, 0)));
}

// Puts each tool back to its full allowance and unstarted, so owned permanent tools are lost as
// well.
void UISeatoolShop::OnBtnClear() {
    m_data->dic_seaToolItemInfo.clear();
    m_data->loadShopItems();
    // `loadShopItems` returns without marking the data when the table is empty, so the clearing is
    // marked here.
    m_data->SetDirty();
    RefreshAllPage();
    RefreshItemDescription();
}

void UISeatoolShop::OnClickBtnBuy() {
    m_data->Buy(currentObjectID);
}

void UISeatoolShop::RefreshAllPage() {
    // Cells read their tools by place in this list, so it must be sorted before they refresh.
    m_data->resortDisplayShopItems();
    for (int page = 0; page < maxPageNum; ++page) {
        if (page >= std::ssize(m_pages)) {
            const Ref<Node> node = m_pageTemplate->Clone(m_content);
            node->SetLocalPosition(Vec3(0));
            node->SetLocalScale(Vec3(1));
            // `page` is captured by value, since the loop variable is gone when a click arrives.
            m_pages.push_back(std::make_unique<UISeatoolShopPageItem>(
                node, m_boxTemplate, page, Bind(this, [this, page](int position) { ClickCell(page, position); })));
        }
        m_pages[page]->Refresh();
    }
    // Stays on the page being viewed, although a sort may have moved the selected tool to another
    // one.
    m_pageView->MoveToIndex(currentPage);
}

// Hides the changing parts first and then shows those that fit the tool's limit type, lock,
// allowance and way of buying. Without a selection the panel stays as it is.
void UISeatoolShop::RefreshItemDescription() {
    if (!currentObjectID) return;
    for (const Ref<Node>& hidden :
         {Ref<Node>(&m_duration->GetNode()), Ref<Node>(&m_remainTimes->GetNode()), Ref<Node>(&m_permanent->GetNode()),
          m_btnBuy, m_btnFreeAD, m_inEffect, m_ownItem, m_centerEmpty, m_signIn, m_lockCondition})
        hidden->SetActive(false);
    const CfgShopitemTable& tool = Row(currentObjectID);
    const SeaToolItemInfo& state = State(currentObjectID);
    ShowLateSprite(*m_imgSeaTool, "UITexture/IconSeafood/", tool.ItemPic);
    m_name->SetText(tool.ItemName);
    m_desc->SetText(tool.ItemDes);
    // Whole minutes, rounded down: a `Validity` of 90 seconds reads as 1.
    m_duration->SetText(UITools::GetLanguage("UIToolShop_Time", tool.Validity / 60));
    m_remainTimes->SetText(UITools::GetLanguage("UIToolShop_BuyLimit", state.remainBuyTimes, tool.LimitNum));
    m_remainTimes->SetColor(state.remainBuyTimes <= 0 ? kAllowanceGone : kAllowanceLeft);
    if (IsTimed(tool)) {
        m_duration->GetNode().SetActive(true);
        m_remainTimes->GetNode().SetActive(true);
    } else if (IsPermanent(tool)) {
        m_permanent->SetText(UITools::GetLanguage("UIToolShop_Permanent"));
        m_permanent->GetNode().SetActive(true);
    }
    const bool locked = DataSeatoolShop::IsLocked(currentObjectID);
    // A locked tool shows its condition in place of the buttons, though its duration or permanent
    // label remains visible.
    if (locked && (IsTimed(tool) || IsPermanent(tool))) {
        m_lockText->SetText(UITools::GetLanguage("UITips_CollectUnlock", tool.Unlock));
        m_lockCondition->SetActive(true);
    } else {
        const bool left = state.remainBuyTimes > 0;
        const bool video = tool.Buytype == static_cast<int>(ShopBuyType::Video);
        const bool coins = tool.Buytype == static_cast<int>(ShopBuyType::Coins);
        const auto offer = [&] {
            if (video) m_btnFreeAD->SetActive(true);
            if (coins) {
                m_btnBuy->SetActive(true);
                m_centerTextCoin->SetText(ToText(tool.Currencyprice.Num));
            }
        };
        if (IsTimed(tool) && (video || coins)) {
            // Tested before the allowance, so a running tool offers no second purchase even with
            // uses left, in line with `CanBuy`.
            if (m_data->isObjectValid(currentObjectID)) {
                m_inEffect->SetActive(true);
                RefreshTime();
            } else if (left) {
                offer();
            } else {
                m_centerEmpty->SetActive(true);
            }
        } else if (IsPermanent(tool)) {
            // For a permanent tool, no allowance left means that it is owned, not sold out.
            if (!left) {
                m_ownItem->SetActive(true);
            } else if (video || coins) {
                offer();
            } else {
                // A permanent tool that neither video nor coins can buy gets a hint instead of a
                // button.
                m_signIn->SetActive(true);
            }
        }
    }
    // Sent last and on each redraw, because cells may hold other tools after a sort and need their
    // frames chosen again.
    SendMessage(SeaToolShopEvent::RefreshSelectedItem{.objectID = currentObjectID});
}

void UISeatoolShop::playCoinCostAnim(const std::string& label) {
    const Ref<Text> text = m_costCoinText;
    Node& node = text->GetNode();
    node.SetActive(true);
    text->SetColor(Color{1, 1, 1, 0.1f});
    // Back to the resting place, since an earlier run leaves the label at its end position.
    node.SetLocalPosition(m_costCoinPosition);
    text->SetText(label);
    Tweens::Kill(text);
    Tweens::MoveLocalY(&node, m_costCoinPosition.y + kCostRise, 0.5f).Eased(Ease::OutSine);
    Tweens::Value(text, 0.1f, 0.7f, 0.25f, [text](float alpha) { text->SetAlpha(alpha); }).Eased(Ease::OutSine);
    // Continues the fade where the first part ends: opacity goes from 0.1 to 0.7 in the first
    // quarter second and on to 1 in the second.
    Tweens::Value(text, 0.7f, 1, 0.25f, [text](float alpha) { text->SetAlpha(alpha); })
        .Delay(0.25f)
        .Eased(Ease::OutSine);
    // The half second matches the length of the movement. Only then does the label vanish and the
    // coin total show the new amount.
    Tweens::After(this, 0.5f, Bind(this, [this] {
                      m_costCoinText->GetNode().SetActive(false);
                      RefreshCoin();
                  }));
}

}  // namespace tide
