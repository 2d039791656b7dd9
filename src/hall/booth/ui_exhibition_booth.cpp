/*
 * Runs one market stall on the hall floor: its goods, its coin piles, its selection and the
 * beginner guides that point at it. SetContent gives the stall its ID, draws it and connects
 * buttons and events; later events for that ID redraw it through UpdateBoothContent and
 * UpdateBoothCoin. One booth at a time is selected, and that choice is held by UIExhibitionHall,
 * so a tap on one booth can clear another. The guide methods test which guides are done or running
 * before they start, which lets redraws and taps call them freely.
 */
#include "hall/booth/ui_exhibition_booth.h"

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/pools/game_object_pool_manager.h"
#include "hall/booth/ui_level_up.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hub/home/ui_home.h"
#include "platform/random.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "ui/widgets/late_sprite.h"

namespace tide {
namespace {

constexpr std::string_view kCoinPile = "UIPanel/UIExhibitionAreas/UIPickCoinTemplate";
constexpr Vec2 kGuideOffset{352, -650};
// Upper bounds, inclusive, of the share of stock that shows the small and the middle icon;
// anything above shows the large one.
constexpr float kSmallStock = 0.3f;
constexpr float kMiddleStock = 0.6f;
constexpr float kExhibitGoodsDelay = 0.2f;
constexpr float kUnlockEffectDelay = 0.1f;
// Tells the player that goods taken off the shelf go back to the warehouse. The same text is asked
// in the dialog and passed on with the removal.
constexpr std::string_view kOffShelfText = "下架后的山货将放回仓库";

Ref<NewbieGuideManager> Guides() {
    return NewbieGuideManager::Instance();
}

bool Done(NewbieGuideType type) {
    return Guides()->IsDoneGuide(type);
}

bool Doing(NewbieGuideType type) {
    return Guides()->IsDoingMyGuide(type);
}

}  // namespace

TIDE_COMPONENT(UIExhibitionBooth);

// To be called once for a booth: every call adds the button handlers and event listeners again.
// The ID is set first because the drawing below depends on it.
void UIExhibitionBooth::SetContent(int id) {
    boothID = id;
    if (selectGroup) selectGroup->SetActive(false);
    UpdateBoothContent();
    UpdateBoothCoin();
    // A node that is unset or has no Button is passed over, so a layout may leave some of these
    // taps out.
    const auto bindTap = [this](const Ref<Node>& node, void (UIExhibitionBooth::*action)()) {
        if (!node) return;
        if (const Ref<Button> button = node->Get<Button>()) button->clicked.Add(Bind(this, action));
    };
    bindTap(upgradeBtn, &UIExhibitionBooth::OnClickUpgrade);
    bindTap(addItemBtn, &UIExhibitionBooth::OnClickAddItem);
    bindTap(removeItemBtn, &UIExhibitionBooth::OnClickRemoveItem);
    bindTap(boothClickBtn, &UIExhibitionBooth::ClickBooth);
    // The empty stall's bubble selects the booth just as a tap on the booth itself does.
    bindTap(btnEmpty, &UIExhibitionBooth::ClickBooth);
    bindTap(btnPickCoin, &UIExhibitionBooth::ClickPickupCoin);
    using Hall = DataExhibitionHall;
    const Ref<EventManager> bus = EventManager::Instance();
    bus->AddListener<Hall::ExhibitionBoothItemChangeEvent>(
        Bind(this, [this](const Hall::ExhibitionBoothItemChangeEvent& m) { OnItemChange(m.stallId, m.bIncrease); }));
    bus->AddListener<Hall::ExhibitionBoothLevelUpEvent>(
        Bind(this, [this](const Hall::ExhibitionBoothLevelUpEvent& m) { OnLevelUp(m.stallId); }));
    bus->AddListener<Hall::ExhibitionBoothCheckExhibitGoodsAgainGuide>(
        Bind(this, [this](const Hall::ExhibitionBoothCheckExhibitGoodsAgainGuide&) { OnExhibitGoodsAgain(); }));
    bus->AddListener<Hall::BoothCoinCollectEvent>(
        Bind(this, [this](const Hall::BoothCoinCollectEvent& m) { OnCoinCollect(m.boothID); }));
    if (unlockEffect) unlockEffect->SetActive(false);
    if (onshelfEffect) onshelfEffect->SetActive(false);
}

// Returns the piles that are still borrowed, as the pool outlives this booth.
void UIExhibitionBooth::OnDestroy() {
    for (const SpawnGameObject& pile : pickCoinList) pile.Restore();
    pickCoinList.clear();
}

void UIExhibitionBooth::UpdateBoothContent() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    const int level = hall->GetStallLevel(boothID);
    // A level of 0 or less hides the whole booth, and leaving here keeps such a level from being
    // looked up in the level table.
    if (level <= 0) return GetNode().SetActive(false);
    GetNode().SetActive(true);
    const CfgStalllevelTable& row = CfgStalllevel::Get(level);
    if (levelText) levelText->SetText(fmt::format("{}", level));
    const std::optional<StallItemInfo> goods = hall->GetStallItems(boothID);
    // An entry whose count has fallen to 0 is drawn the same as no entry at all.
    if (goods && goods->ItemNum > 0) {
        const CfgObjectTable& object = CfgObject::Get(goods->ItemId);
        // With room for 20, 5 goods give 0.25 and the small icon, 10 give 0.5 and the middle one,
        // 15 give 0.75 and the large one. A capacity of 0 counts as full, which avoids dividing by
        // zero.
        const float share =
            row.GoodsNum > 0 ? static_cast<float>(goods->ItemNum) / static_cast<float>(row.GoodsNum) : 1;
        const std::string& icon = share <= kSmallStock    ? object.SellIconS
                                  : share <= kMiddleStock ? object.SellIconM
                                                          : object.SellIconL;
        if (itemImg) {
            itemImg->GetNode().SetActive(true);
            ShowLateSprite(*itemImg, kObjectIcons, icon);
        }
        if (numText) numText->SetText(fmt::format("{}/{}", goods->ItemNum, row.GoodsNum));
        if (numFillImg && row.GoodsNum > 0) numFillImg->SetFill(share);
        if (nameText) nameText->SetText(object.Name);
        // While the guide that asks for more goods waits for this stall, it points at stocking: that button shows
        // in place of taking the goods off.
        const bool restockGuide =
            boothID == kGuideStall && Done(NewbieGuideType::UpgradeBooth) && !Done(NewbieGuideType::ExhibitGoodsAgain);
        if (removeItemBtn) removeItemBtn->SetActive(!restockGuide);
        if (addItemBtn) addItemBtn->SetActive(restockGuide);
        if (emptyBubble) emptyBubble->SetActive(false);
    } else {
        if (itemImg) itemImg->GetNode().SetActive(false);
        if (removeItemBtn) removeItemBtn->SetActive(false);
        if (addItemBtn) addItemBtn->SetActive(true);
        if (numText) numText->SetText(fmt::format("0/{}", row.GoodsNum));
        if (numFillImg) numFillImg->SetFill(0);
        if (nameText) nameText->SetText("空闲");
        // The bubble gives way while the booth is selected, which is why SetSelect has to redraw
        // the content.
        if (emptyBubble) emptyBubble->SetActive(!bSelected);
    }
    // Each redraw of the guide stall tries the guide again, so one that could not start while the
    // booth was hidden gets another chance.
    if (boothID == kGuideStall) CheckStartExhibitGoodsGuide();
}

// Adds piles up to one per waiting coin entry, within maxCoin. With maxCoin at 10, 6 waiting and 4
// shown, min(6, 2) adds 2. If fewer wait than are shown, nothing is added and the surplus stays
// until RemoveCoin.
void UIExhibitionBooth::UpdateBoothCoin() {
    const int waiting = GetData<DataExhibitionHall>()->GetStallCoinCount(boothID);
    const int shown = static_cast<int>(pickCoinList.size());
    const int more = std::min(maxCoin - shown, waiting - shown);
    for (int i = 0; i < more; ++i) {
        pickCoinList.push_back(GameObjectPoolManager::Instance()->Spawn(std::string(kCoinPile)));
        pickCoinList.back().Completed(Bind(this, &UIExhibitionBooth::PlacePile));
    }
    if (btnPickCoin) btnPickCoin->SetActive(waiting > 0);
}

void UIExhibitionBooth::PlacePile(Ref<Node> pile) {
    pile->SetParent(coinRoot, Keep::Local);
    const int x = Random::Range(-coinAreaWidth, coinAreaWidth);
    const int y = Random::Range(-coinAreaHeiht, coinAreaHeiht);
    pile->SetLocalPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    // Odd x values are mirrored, negative ones included, since their remainder is -1 rather than
    // 1.
    pile->SetLocalScale(Vec3(x % 2 != 0 ? -1.0f : 1.0f, 1, 1));
    pile->SetLayerOfTree(GetNode().Layer());
    pile->SetActive(true);
    // Checked here rather than when the pile is ordered, so that the guide has a pile on the floor
    // to point at.
    CheckStartPickCoinGuide();
}

// The flag is stored before the redraw, because UpdateBoothContent reads it for the empty bubble.
void UIExhibitionBooth::SetSelect(bool bSelect) {
    bSelected = bSelect;
    if (selectGroup) selectGroup->SetActive(bSelect);
    UpdateBoothContent();
}

void UIExhibitionBooth::ClickBooth() {
    // Until the GetCash guide is done, only the guide stall answers taps, which keeps a new player
    // on the guided path.
    if (boothID != kGuideStall && !Done(NewbieGuideType::GetCash)) return;
    // The earlier booth is cleared before this one takes its place. A second tap on the same booth
    // skips this, so it does not flicker off and on.
    if (const Ref<UIExhibitionBooth> selected = UIExhibitionHall::SelectedBooth(); selected && selected.Get() != this)
        selected->SetSelect(false);
    UIExhibitionHall::SetSelectedBooth(this);
    SetSelect(true);
    CheckStartExhibitGoodsAgainGuide();
}

// The amount is read before the hall collects it, since the animation shows that sum. With nothing
// to collect there is no animation, but leftover piles are still removed.
void UIExhibitionBooth::ClickPickupCoin() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    const int price = hall->GetStallCoin(boothID);
    hall->CollectStallCoin(boothID);
    if (price > 0) {
        if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->PlayRewardAnim(price, coinRoot, false);
    }
    RemoveCoin();
}

// Leaves the pickup button alone; UpdateBoothCoin shows or hides that by the number waiting.
void UIExhibitionBooth::RemoveCoin() {
    for (auto pile = pickCoinList.rbegin(); pile != pickCoinList.rend(); ++pile) pile->Restore();
    pickCoinList.clear();
}

void UIExhibitionBooth::OnClickUpgrade() {
    UITools::OpenWindow<UILevelUp>(boothID);
}

void UIExhibitionBooth::OnClickAddItem() {
    UITools::OpenWindow("UIOnshelf", boothID);
}

// Nothing is removed yet: OffShelf is handed to the dialog as its callback.
void UIExhibitionBooth::OnClickRemoveItem() {
    UITools::ShowDialog(std::string(kOffShelfText), Bind(this, &UIExhibitionBooth::OffShelf));
}

// Does not redraw by itself; the booth changes when OnItemChange hears of the stall's new stock.
void UIExhibitionBooth::OffShelf() {
    GetData<DataExhibitionHall>()->RemoveStallItem(boothID, kOffShelfText, "");
}

void UIExhibitionBooth::ShowUnlockEffect() {
    StartRoutine(ShowUnlockEffectLater());
}

// Waits a moment before the effect. SetContent hides the same node, so it should have run before
// this effect is due.
Routine UIExhibitionBooth::ShowUnlockEffectLater() {
    co_await Seconds(kUnlockEffectDelay);
    if (unlockEffect) unlockEffect->SetActive(true);
}

void UIExhibitionBooth::ShowOnshelfEffect() {
    if (!onshelfEffect) return;
    // Off and on again restarts the effect when goods are added while it is still active.
    onshelfEffect->SetActive(false);
    onshelfEffect->SetActive(true);
}

// The event reaches all booths, so those with another ID drop it. The effect plays only when stock
// went up, not when goods are sold or taken off.
void UIExhibitionBooth::OnItemChange(int stallId, bool increase) {
    if (stallId != boothID) return;
    UpdateBoothContent();
    if (increase) ShowOnshelfEffect();
    UpdateBoothCoin();
}

void UIExhibitionBooth::OnLevelUp(int stallId) {
    if (stallId == boothID) UpdateBoothContent();
}

// With no coins left this hides the pickup button but does not clear the piles, which
// ClickPickupCoin does through RemoveCoin.
void UIExhibitionBooth::OnCoinCollect(int collected) {
    if (collected == boothID) UpdateBoothCoin();
}

void UIExhibitionBooth::OnExhibitGoodsAgain() {
    if (boothID == kGuideStall) StartRoutine(WaitToCheckExhibitGoodsAgainGuide());
}

Routine UIExhibitionBooth::WaitToCheckExhibitGoodsAgainGuide() {
    // An announcement may come between the two guides; this one waits for it to be seen.
    const auto announcing = [] {
        // Exists is asked first, so that Instance is called only when there is a manager; without
        // one nothing is being announced.
        return FunctionUnlockManager::Exists() && FunctionUnlockManager::Instance()->IsAnnouncing();
    };
    while (!Done(NewbieGuideType::UpgradeBooth) || announcing()) co_await NextFrame();
    // The conditions are tested again inside, so a guide finished during the wait is not started a
    // second time.
    CheckStartExhibitGoodsAgainGuide();
}

// Moves the content opposite to the booth's position plus the offset: a booth at (100, 200) gives
// -(452, -450), so the content goes to (-452, 450).
void UIExhibitionBooth::MovePageToMe() {
    if (const Ref<UIHallPage> page = GetNode().GetInParents<UIHallPage>())
        page->SetContentGuidePos(-(GetNode().GetRect().AnchoredPosition() + kGuideOffset));
}

void UIExhibitionBooth::CheckStartExhibitGoodsGuide() {
    // It is enough that the UnlockBooth guide is running; this one need not wait for it to be
    // marked done.
    const bool unlockSeen = Done(NewbieGuideType::UnlockBooth) || Doing(NewbieGuideType::UnlockBooth);
    if (!unlockSeen || Done(NewbieGuideType::ExhibitGoods) || Doing(NewbieGuideType::ExhibitGoods)) return;
    // A booth inside a hidden page cannot be pointed at. Leaving before the guide starts keeps it
    // open for a later redraw.
    if (!GetNode().IsActiveInTree()) return;
    MovePageToMe();
    Guides()->Start2DNewbieGuide(NewbieGuideType::ExhibitGoods,
                                 {.target = m_exhibitGoodsGuideArea,
                                  .clickAction = Bind(this,
                                                      [this] {
                                                          // The booth is selected first, then the second step
                                                          // points at the button for adding goods.
                                                          ClickBooth();
                                                          CheckAddExhibitGoodsGuide();
                                                      })},
                                 kExhibitGoodsDelay);
}

void UIExhibitionBooth::CheckAddExhibitGoodsGuide() {
    // The tap may come when the guide is no longer running, and then no step is added.
    if (!Doing(NewbieGuideType::ExhibitGoods)) return;
    Guides()->Add2DNewbieGuide(
        NewbieGuideType::ExhibitGoods,
        {.target = m_addItemGuideArea, .clickAction = Bind(this, &UIExhibitionBooth::OnClickAddItem)});
}

void UIExhibitionBooth::CheckStartPickCoinGuide() {
    // PlacePile calls this for every pile, so the test for a running guide keeps the second pile
    // from starting it over.
    if (!Done(NewbieGuideType::Consume) || Done(NewbieGuideType::GetCash) || Doing(NewbieGuideType::GetCash)) return;
    MovePageToMe();
    SendMessage(PlayerEvent::unableGuideMask{.state = false});
    Guides()->Start2DNewbieGuide(
        NewbieGuideType::GetCash,
        {.target = m_pickCoinGuideArea, .clickAction = Bind(this, &UIExhibitionBooth::ClickPickupCoin)});
}

// Starts only between the end of the Task guide and the end of UpgradeBooth. Its first step
// selects the booth, and the second points at the upgrade button.
void UIExhibitionBooth::CheckStartUpgradeBoothGuide() {
    if (!Done(NewbieGuideType::Task) || Done(NewbieGuideType::UpgradeBooth)) return;
    MovePageToMe();
    Guides()->Start2DNewbieGuide(NewbieGuideType::UpgradeBooth,
                                 {.target = m_exhibitGoodsGuideArea, .clickAction = Bind(this, [this] {
                                                                         ClickBooth();
                                                                         CheckAddUpgradeBoothGuide();
                                                                     })});
}

void UIExhibitionBooth::CheckAddUpgradeBoothGuide() {
    if (!Doing(NewbieGuideType::UpgradeBooth)) return;
    Guides()->Add2DNewbieGuide(
        NewbieGuideType::UpgradeBooth,
        {.target = m_upgradeGuideArea, .clickAction = Bind(this, &UIExhibitionBooth::OnClickUpgrade)});
}

void UIExhibitionBooth::CheckStartExhibitGoodsAgainGuide() {
    if (!Done(NewbieGuideType::UpgradeBooth) || Done(NewbieGuideType::ExhibitGoodsAgain)) return;
    // The redraw comes before the guide starts, so that the guide stall shows the button for
    // adding goods in place of the one for removing them, which is what the step points at.
    UpdateBoothContent();
    MovePageToMe();
    Guides()->Start2DNewbieGuide(
        NewbieGuideType::ExhibitGoodsAgain,
        {.target = m_addItemGuideArea, .clickAction = Bind(this, &UIExhibitionBooth::OnClickAddItem)});
}

// The keys are separate from the member names, as numFill for numFillImg shows, so renaming a
// member does not change its key.
void UIExhibitionBooth::Describe(Fields& fields) {
    fields("itemImg", itemImg);
    fields("unlockEffect", unlockEffect);
    fields("onshelfEffect", onshelfEffect);
    fields("upgradeBtn", upgradeBtn);
    fields("addItemBtn", addItemBtn);
    fields("removeItemBtn", removeItemBtn);
    fields("nameText", nameText);
    fields("numFill", numFillImg);
    fields("numText", numText);
    fields("levelText", levelText);
    fields("boothClickBtn", boothClickBtn);
    fields("selectGroup", selectGroup);
    fields("emptyBubble", emptyBubble);
    fields("btnEmpty", btnEmpty);
    fields("coinRoot", coinRoot);
    fields("btnPickCoin", btnPickCoin);
    fields("exhibitGoodsGuideArea", m_exhibitGoodsGuideArea);
    fields("addItemGuideArea", m_addItemGuideArea);
    fields("pickCoinGuideArea", m_pickCoinGuideArea);
    fields("upgradeGuideArea", m_upgradeGuideArea);
    fields("maxCoin", maxCoin);
    fields("coinAreaWidth", coinAreaWidth);
    fields("coinAreaHeight", coinAreaHeiht);
}

}  // namespace tide
