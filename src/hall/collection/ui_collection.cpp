/*
 * Draws the collection book: a list of chapter cards, the pages of one chapter, a top bar with
 * level and points, and pop-up tips. The window owns the screens and fades between them; cards and
 * bar find it through Book and ask it to open things. Chapter list and chapter pages share one
 * page-turn animation and fill their cards before starting it. Drawing a chapter page also records
 * its collected entries as displayed, which is what clears the marks for new finds. Level-up tips
 * wait in a queue and are shown one by one.
 */
#include "hall/collection/ui_collection.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/util/game_log.h"
#include "hall/collection/data_collection.h"
#include "hall/collection/ui_collection_tips.h"
#include "hub/home/ui_home.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kFadeSeconds = 0.15f;
// The x position of the turning sheet at the far end of its path; the other end is 0.
constexpr float kTurnFar = -1400;
constexpr int kPaintedEggshellType = 9;
constexpr int kCoinItem = 1001;
constexpr int kDiamondItem = 1004;

// Callers test the result, so a click while the window cannot be found does nothing.
Ref<UICollection> Book() {
    return UITools::GetWindow<UICollection>();
}

// Accepts an unset node, so a layout may leave out optional marks and badges.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

std::vector<const CfgChapterTable*> AllChapters() {
    std::vector<const CfgChapterTable*> rows;
    for (const CfgChapterTable& row : CfgChapter::Rows()) rows.push_back(&row);
    return rows;
}

// Compares row addresses, not contents. That works because both sides point into the same table.
bool Contains(const std::vector<const CfgArchivesTable*>& rows, const CfgArchivesTable* row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Pages count from 1. A chapter without entries still gets page 1, which keeps the page index
// valid.
int HighestPage(const std::vector<const CfgArchivesTable*>& entries) {
    int highest = 0;
    for (const CfgArchivesTable* entry : entries) highest = std::max(highest, entry->Page);
    return highest > 0 ? highest : 1;
}

/// Fades one screen out, and then the other in.
void CrossFade(const Ref<Node>& from, const Ref<Node>& to) {
    const Ref<CanvasGroup> fromGroup = from->Get<CanvasGroup>();
    const Ref<CanvasGroup> toGroup = to->Get<CanvasGroup>();
    // The second fade starts in the first one's completion, so the screens do not overlap and the
    // change takes 0.3 seconds in all. The nodes are tested again there because they may be gone
    // by then. The hidden screen is left at alpha 0, and its next appearance starts from that
    // value anyway.
    Tweens::Fade(fromGroup, 0, kFadeSeconds).OnComplete([from, to, toGroup] {
        if (from) from->SetActive(false);
        if (!to) return;
        to->SetActive(true);
        toGroup->SetAlpha(0);
        Tweens::Fade(toGroup, 1, kFadeSeconds);
    });
}

}  // namespace

TIDE_WINDOW(UICollection);
TIDE_COMPONENT(UICollectionChapterArea);
TIDE_COMPONENT(UICollectionChapterSlot);
TIDE_COMPONENT(UICollectionChapterInfo);
TIDE_COMPONENT(UICollectionSlot);
TIDE_COMPONENT(UICollectionTopBar);

// The page turn.

Routine UICollectionSwitchPage::SwitchAnimation(bool isLeft, Callback<> contentLightAction,
                                                Callback<> switchCloseAction) {
    // A third is about 0.17 seconds. Both directions start to fade the content in after the first
    // third. Turning left gives the buttons back after the second third and calls the close action
    // at about 0.83 seconds; turning right gives them back after the first third and closes at
    // about 0.67.
    constexpr float kThird = kTurnSeconds / 3;
    const auto buttons = [this](bool on) {
        if (leftButton) leftButton->SetInteractable(on);
        if (rightButton) rightButton->SetInteractable(on);
    };
    // Blocks further clicks during the opening of the turn, while the content is still hidden.
    buttons(false);
    contentGroup->SetAlpha(0);
    Node& turn = turnPageImg->GetNode();
    turn.SetActive(true);
    if (isLeft) {
        // The sheet comes in from the far left, narrowing to half its width. Scale, position and
        // colour are all set anew because the previous turn left them at its own end values.
        turn.SetLocalScale(Vec3(1));
        turn.GetRect().SetAnchoredPosition({kTurnFar, 0});
        turnPageImg->SetColor(Color{1, 1, 1, 1});
        Tweens::Scale(&turn, Vec3(0.5f, 1, 1), kTurnSeconds);
        Tweens::MoveLocalX(&turn, 0, kTurnSeconds);
        co_await Seconds(kThird);
        Tweens::Fade(contentGroup, 1, kTurnSeconds);
        if (contentLightAction) contentLightAction();
        co_await Seconds(kThird);
        // The sheet has arrived over the content by the end of this fade, so it has to turn
        // transparent to uncover the page.
        Tweens::Fade(turnPageImg, 0, kThird);
        buttons(true);
    } else {
        // The reverse path: the sheet starts transparent and half as wide at 0, becomes visible in
        // the first third, and moves out to the left while it widens. It needs no fade at the end
        // because it leaves the content.
        turn.SetLocalScale(Vec3(0.5f, 1, 1));
        turn.GetRect().SetAnchoredPosition({0, 0});
        turnPageImg->SetColor(Color{1, 1, 1, 0});
        Tweens::Fade(turnPageImg, 1, kThird);
        Tweens::Scale(&turn, Vec3(1), kTurnSeconds);
        Tweens::MoveLocalX(&turn, kTurnFar, kTurnSeconds);
        co_await Seconds(kThird);
        Tweens::Fade(contentGroup, 1, kTurnSeconds);
        if (contentLightAction) contentLightAction();
        buttons(true);
    }
    co_await Seconds(kTurnSeconds);
    if (switchCloseAction) switchCloseAction();
}

void UICollectionSwitchPage::Describe(Fields& fields) {
    fields("turnPageImg", turnPageImg);
    fields("contentGroup", contentGroup);
    fields("leftButton", leftButton);
    fields("rightButton", rightButton);
}

void UICollectionSwitchPage::DescribeActions(Actions& actions) {
    actions("PagePrevious", &UICollectionSwitchPage::PagePrevious);
    actions("PageNext", &UICollectionSwitchPage::PageNext);
}

// The chapter list.

void UICollectionChapterArea::Init(const DataCollection&) {
    allLevels = AllChapters();
    currentPageIndex = 0;
    RefreshPage(0);
}

// Card i shows chapter index * n + i. With 6 cards and 8 chapters, page 1 covers positions 6 to
// 11: two cards are filled and four are hidden. The buttons are judged by currentPageIndex, not by
// the argument, so the member must be set before the call.
void UICollectionChapterArea::RefreshPage(int index) {
    if (index < 0) return;
    const Ref<DataCollection> data = GetData<DataCollection>();
    const int n = static_cast<int>(slots.size());
    for (int i = 0; i < n; ++i) {
        const int at = index * n + i;
        const bool has = at < static_cast<int>(allLevels.size());
        slots[i]->GetNode().SetActive(has);
        if (has) slots[i]->SetContent(*allLevels[at], at, *data);
    }
    RefreshSwitchPageButton();
}

// The right button shows while chapters remain beyond this page. With 6 cards and 13 chapters,
// page 1 gives 12 < 13 and keeps it; page 2 gives 18 and hides it.
void UICollectionChapterArea::RefreshSwitchPageButton() {
    const int n = static_cast<int>(slots.size());
    if (leftButton) leftButton->GetNode().SetActive(currentPageIndex > 0);
    if (rightButton) rightButton->GetNode().SetActive(n * (currentPageIndex + 1) < static_cast<int>(allLevels.size()));
}

// Repeats the limits of the buttons, so a call at either end changes nothing and starts no
// animation. The cards are filled first, and the turn then fades the new page in.
void UICollectionChapterArea::SwitchPage(bool isLeft) {
    const int n = static_cast<int>(slots.size());
    if (isLeft) {
        if (currentPageIndex == 0) return;
        --currentPageIndex;
    } else {
        if (n * (currentPageIndex + 1) >= static_cast<int>(allLevels.size())) return;
        ++currentPageIndex;
    }
    RefreshPage(currentPageIndex);
    StartRoutine(SwitchAnimation(isLeft, {}, {}));
}

// The base call comes along so that the fields of the page turn are listed too.
void UICollectionChapterArea::Describe(Fields& fields) {
    UICollectionSwitchPage::Describe(fields);
    fields("slots", slots);
}

// A chapter card.

void UICollectionChapterSlot::SetContent(const CfgChapterTable& chapter, int levelIndex, const DataCollection& data) {
    currentChapter = &chapter;
    // The chapter the player has reached is itself open: with a ChapterId of 3, chapters 1 to 3
    // are open and 4 is locked.
    m_locked = GetData<DataLevel>()->ChapterId < chapter.Id;
    SetShown(goLock, m_locked);
    bgSprite->SetSpriteName(m_locked ? "bg_autolock_Image" : "bg_autoselect_Image");
    title->SetText(chapter.Title);
    // The number comes from the card's position in the list, counted from 1, and not from the
    // chapter's Id.
    titleNum->SetText(fmt::format("地区{}", levelIndex + 1));
    chapterIcon->SetSpriteName(chapter.CollectPic);
    int collected = 0;
    for (const CfgArchivesTable* entry : data.GetCollectionItems())
        if (entry->ObjectChapter == chapter.Id) ++collected;
    progress->SetText(fmt::format("{} / {}", collected, data.GetCollectionInChapter(chapter.Id).size()));
    // The mark appears when at least one collected entry of this chapter has not been displayed
    // yet.
    bool fresh = false;
    for (const CfgArchivesTable* entry : data.GetNoShowedCollection())
        if (entry->ObjectChapter == chapter.Id) fresh = true;
    SetShown(newTip, fresh);
}

// A locked chapter answers with a tip instead of opening. Before SetContent has run there is no
// chapter, and the click is ignored.
void UICollectionChapterSlot::ClickSlot() {
    if (!currentChapter) return;
    if (m_locked) return UITools::ShowTips("UITips_LevelUnlock");
    if (const Ref<UICollection> book = Book()) book->OpenChapter(*currentChapter);
}

void UICollectionChapterSlot::Describe(Fields& fields) {
    fields("title", title);
    fields("titleNum", titleNum);
    fields("chapterIcon", chapterIcon);
    fields("progress", progress);
    fields("newTip", newTip);
    fields("bgSprite", bgSprite);
    fields("goLock", goLock);
}

void UICollectionChapterSlot::DescribeActions(Actions& actions) {
    actions("ClickSlot", &UICollectionChapterSlot::ClickSlot);
}

// An entry card.

void UICollectionSlot::SetContent(const CfgArchivesTable& cfgArchive, bool unlocked, bool fresh) {
    isUnlock = unlocked;
    // Only remembered here. The badge itself waits for DelaySetEffect, so that it appears together
    // with the page's content during a turn.
    isNew = fresh;
    curArchives = &cfgArchive;
    // Entry and object are joined by their group. Without an object there is no picture or name to
    // show, so the card logs the error and stops.
    const CfgObjectTable* object = CfgObject::First(&CfgObjectTable::Group, cfgArchive.ObjectGroup);
    if (!object) return GameLog::Error(fmt::format("查找不到当前山货::{}", cfgArchive.ObjectGroup));
    curObject = object;
    // Both faces get the same picture, and the unlock state below decides which of them is
    // visible.
    ShowLateSprite(*normalItemImg, kObjectIcons, object->GoodsRes);
    ShowLateSprite(*sketchItemImg, kObjectIcons, object->GoodsRes);
    SetShown(paintedEggshell, object->Type == kPaintedEggshellType);
    if (isUnlock) {
        SetShown(normal, true);
        SetShown(sketch, false);
        normalName->SetText(object->Name);
        SetShown(newImg, false);
        SetShown(newNormal, false);
        SetShown(newRare, false);
    } else {
        SetShown(normal, false);
        SetShown(sketch, true);
    }
    rareSprite->SetSpriteName(UITools::GetQualitySprite(object->Size));
}

void UICollectionSlot::DelaySetEffect() {
    SetShown(newImg, isNew);
}

// Needs the entry and the object, since the tip is opened with both. Entries not yet collected can
// be opened too; the unlock state is passed on with them.
void UICollectionSlot::ClickSlot() {
    if (!curArchives || !curObject) return;
    if (const Ref<UICollection> book = Book()) book->OpenCollectionTip(*curArchives, *curObject, isUnlock);
}

void UICollectionSlot::Describe(Fields& fields) {
    fields("normal", normal);
    fields("normalItemImg", normalItemImg);
    fields("normalName", normalName);
    fields("newImg", newImg);
    fields("newNormal", newNormal);
    fields("newRare", newRare);
    fields("rareSprite", rareSprite);
    fields("sketch", sketch);
    fields("sketchItemImg", sketchItemImg);
    fields("paintedEggshell", paintedEggshell);
}

void UICollectionSlot::DescribeActions(Actions& actions) {
    actions("ClickSlot", &UICollectionSlot::ClickSlot);
}

// A chapter page.

void UICollectionChapterInfo::Open(const CfgChapterTable& chapter, DataCollection& data) {
    dataCollection = &data;
    allChapterData = AllChapters();
    allUnlockedChapterData.clear();
    const int frontier = GetData<DataLevel>()->ChapterId;
    for (const CfgChapterTable* row : allChapterData)
        if (row->Id <= frontier) allUnlockedChapterData.push_back(row);
    // A snapshot, taken before ShowChapter because the chapter's progress is counted from it.
    // Finds made later appear when a chapter is opened again.
    playerArchives = data.GetCollectionItems();
    ShowChapter(chapter, false);
    SetSlots();
    // Has to follow SetSlots, which records the visible entries as displayed; the marks on the
    // buttons are worked out from what is still undisplayed after that.
    SetSwitchPageButton();
}

// Starts on page 1, or on the last page when the reader turns back from the following chapter.
// Going left from page 1 of chapter 3 thus lands on page 4 of chapter 2 if that is its highest
// page.
void UICollectionChapterInfo::ShowChapter(const CfgChapterTable& chapter, bool onLastPage) {
    chapterData = &chapter;
    chapterArchives = dataCollection->GetCollectionInChapter(chapter.Id);
    m_pageMaxIndex = HighestPage(chapterArchives);
    m_pageIndex = onLastPage ? m_pageMaxIndex : 1;
    SetChapterInfo();
}

// The progress covers the whole chapter, not just the page in view, so it needs updating only when
// the chapter changes.
void UICollectionChapterInfo::SetChapterInfo() {
    title->SetText(chapterData->Title);
    int collected = 0;
    for (const CfgArchivesTable* entry : playerArchives)
        if (entry->ObjectChapter == chapterData->Id) ++collected;
    progress->SetText(fmt::format("{} / {}", collected, chapterArchives.size()));
    chapterSprite->SetSpriteName(chapterData->CollectPic);
}

void UICollectionChapterInfo::SetSlots() {
    std::vector<const CfgArchivesTable*> page;
    for (const CfgArchivesTable* entry : chapterArchives)
        if (entry->Page == m_pageIndex) page.push_back(entry);
    // Copied before the page is recorded as displayed. An entry therefore counts as new the first
    // time it is drawn, and no longer the next time.
    const std::vector<const CfgArchivesTable*> showed = dataCollection->GetShowedCollection();
    std::vector<int> seen;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool has = i < page.size();
        slots[i]->GetNode().SetActive(has);
        if (!has) continue;
        const bool collected = Contains(playerArchives, page[i]);
        slots[i]->SetContent(*page[i], collected, !Contains(showed, page[i]));
        // Only collected groups are gathered, because AddShowedCollection logs an error for any
        // other.
        if (collected) seen.push_back(page[i]->ObjectGroup);
    }
    dataCollection->AddShowedCollection(seen);
}

// Both page bounds are included. An entry counts if it belongs to this chapter, is in the snapshot
// from Open and has not been displayed.
bool UICollectionChapterInfo::WaitingBetween(int fromPage, int toPage) const {
    const std::vector<const CfgArchivesTable*> waiting = dataCollection->GetNoShowedCollection();
    for (const CfgArchivesTable* entry : chapterArchives)
        if (entry->Page >= fromPage && entry->Page <= toPage && Contains(playerArchives, entry) &&
            Contains(waiting, entry))
            return true;
    return false;
}

// Each button stays while there is a page left in this chapter or a chapter beyond it; to the
// right, that ends at the highest open chapter. The marks look at this chapter's pages alone: on
// page 2 of 4, the right mark searches pages 3 and 4.
void UICollectionChapterInfo::SetSwitchPageButton() {
    int highest = 0;
    for (const CfgChapterTable* row : allUnlockedChapterData) highest = std::max(highest, row->Id);
    if (leftButton) leftButton->GetNode().SetActive(m_pageIndex >= 2 || chapterData->Id > 1);
    if (rightButton) rightButton->GetNode().SetActive(m_pageIndex < m_pageMaxIndex || chapterData->Id < highest);
    SetShown(leftNew, m_pageIndex >= 2 && m_pageMaxIndex >= 2 && WaitingBetween(1, m_pageIndex));
    SetShown(rightNew, m_pageIndex < m_pageMaxIndex && WaitingBetween(m_pageIndex + 1, m_pageMaxIndex));
}

void UICollectionChapterInfo::SetSlotEffect() {
    for (const Ref<UICollectionSlot>& slot : slots)
        if (slot) slot->DelaySetEffect();
}

// Moves one page, and crosses into the neighbouring chapter at either end. Neighbours are found by
// Id - 1 and Id + 1, so chapter ids have to be consecutive. The one limit tested here is a missing
// row; it is SetSwitchPageButton that keeps the reader within open chapters, by hiding the right
// button.
void UICollectionChapterInfo::SwitchPage(bool isLeft) {
    if (isLeft) {
        if (m_pageIndex <= 1) {
            const CfgChapterTable* previous = CfgChapter::TryFind(chapterData->Id - 1);
            if (!previous) return;
            ShowChapter(*previous, true);
        } else {
            --m_pageIndex;
        }
    } else {
        if (m_pageIndex < m_pageMaxIndex) {
            ++m_pageIndex;
        } else {
            const CfgChapterTable* next = CfgChapter::TryFind(chapterData->Id + 1);
            if (!next) return;
            ShowChapter(*next, false);
        }
    }
    SetSlots();
    SetSwitchPageButton();
    // SetSlotEffect is handed over as the action that runs when the content starts to fade in,
    // which is when the badges are switched on.
    StartRoutine(SwitchAnimation(isLeft, Bind(this, &UICollectionChapterInfo::SetSlotEffect), {}));
}

void UICollectionChapterInfo::BackToMenu() {
    if (const Ref<UICollection> book = Book()) book->BackMenu();
}

void UICollectionChapterInfo::Describe(Fields& fields) {
    UICollectionSwitchPage::Describe(fields);
    fields("slots", slots);
    fields("title", title);
    fields("progress", progress);
    fields("leftNew", leftNew);
    fields("rightNew", rightNew);
    fields("chapterSprite", chapterSprite);
}

void UICollectionChapterInfo::DescribeActions(Actions& actions) {
    UICollectionSwitchPage::DescribeActions(actions);
    actions("BackToMenu", &UICollectionChapterInfo::BackToMenu);
}

// The top bar.

void UICollectionTopBar::SetContent(const DataCollection& data) {
    // Without a row for the level the bar keeps its old texts, and ClickInfo does nothing because
    // the pointer is null.
    level = data.GetCollectionLevel();
    if (!level) return;
    const int ep = data.currentCollectionEP;
    const int maxEp = data.GetLevelMaxEp(level->CollectLevel);
    // The casts keep the fraction: 30 of 120 points fill a quarter, where integer division would
    // give 0. The test avoids dividing by 0 for a level that needs no points.
    levelProgress->SetValue(maxEp > 0 ? static_cast<float>(ep) / static_cast<float>(maxEp) : 0);
    epNum->SetText(fmt::format("{}/{}", ep, maxEp));
    m_waiting = !data.GetCollectionItemsWithoutEp().empty();
    SetShown(collectionRed, m_waiting);
    levelTitle->SetText(level->LevelName);
    levelNum->SetText(fmt::format("{}", level->CollectLevel));
}

// Takes no points itself; it opens the tip for that. The data is asked again instead of using
// m_waiting, which is only as fresh as the last SetContent.
void UICollectionTopBar::CollectPoints() {
    if (!GetData<DataCollection>()->GetCollectionItemsWithoutEp().empty()) {
        if (const Ref<UICollection> book = Book()) book->OpenCollectionCollectPointTip();
        return;
    }
    UITools::ShowTips("UICollect_NoPoint");
}

void UICollectionTopBar::ClickInfo() {
    if (!level) return;
    if (const Ref<UICollection> book = Book()) book->OpenCollectionLevelInfoTip(*level);
}

void UICollectionTopBar::Describe(Fields& fields) {
    fields("levelProgress", levelProgress);
    fields("levelTitle", levelTitle);
    fields("collectionRed", collectionRed);
    fields("epNum", epNum);
    fields("levelNum", levelNum);
}

void UICollectionTopBar::DescribeActions(Actions& actions) {
    actions("CollectPoints", &UICollectionTopBar::CollectPoints);
    actions("ClickInfo", &UICollectionTopBar::ClickInfo);
}

// The window.

void UICollection::OnCreate() {
    dataCollection = GetData<DataCollection>();
    OnClick("CloseButton", &UICollection::Close);
    topBar = Find<UICollectionTopBar>("TopBar");
    chapterAreas = Find<UICollectionChapterArea>("CollectionChapters");
    content = Find("Content");
    firstClass = Find("FirstClass");
    secondClass = Find("SecondClass");
    tips = Find("Tips");
    collectionInfoTip = Find<UICollectionInfoTip>("CollectInfoTip");
    collectionLevelInfoTip = Find<UICollectionLevelInfoTip>("LevelInfoTip");
    collectionCollectPointTip = Find<UICollectionCollectPointTip>("CollectPointsTip");
    collectionLevelUpRewardTip = Find<UICollectionLevelUpReward>("CollectCongratulation");
    // The tips are looked up first and hidden afterwards, so the window starts without any of them
    // open.
    for (Node* tip : {&collectionInfoTip->GetNode(), &collectionLevelInfoTip->GetNode(),
                      &collectionCollectPointTip->GetNode(), &collectionLevelUpRewardTip->GetNode()})
        tip->SetActive(false);
    using Event = DataCollection::CollectionEvent;
    // The waiting list is already empty when this message arrives, so redrawing the bar also
    // removes its red mark.
    EventGrouper.AddListener<Event::CollectEvent>(
        Bind(this, [this](const Event::CollectEvent&) { topBar->SetContent(*dataCollection); }));
    EventGrouper.AddListener<Event::ShowRewardAni>(
        Bind(this, [this](const Event::ShowRewardAni& m) { ShowRewardAnimation(m.RewardInfo); }));
    SetOrder();
    topBar->SetContent(*dataCollection);
    chapterAreas->Init(*dataCollection);
    firstClass->SetActive(true);
    secondClass->SetActive(false);
    rewardInfos.clear();
}

// Opens the next queued level once the tip is closed. The level on display stays at the front of
// the queue until the tip closes, and the activity test keeps it from being opened again in each
// frame.
void UICollection::OnUpdate() {
    if (!rewardInfos.empty() && !collectionLevelUpRewardTip->GetNode().IsActive()) OpenQueuedLevelUpRewardTip();
}

// Stacks the layers above the window's own canvas in steps of 10. With a root order of 100 they
// get 110, 120, 130 and 140. The step grows even for a layer without a canvas, so the others keep
// fixed distances. The root itself is skipped, since changing it would move the base.
void UICollection::SetOrder() {
    const Ref<Canvas> root = content->GetInParents<Canvas>();
    if (!root) return;
    const int order = root->SortingOrder();
    int step = 10;
    for (const Ref<Node>& layer : {content, firstClass, secondClass, tips}) {
        if (const Ref<Canvas> canvas = layer->Get<Canvas>(); canvas && canvas != root)
            canvas->SetSortingOrder(order + step);
        step += 10;
    }
}

// The page is filled while its screen is still hidden, so the fade reveals finished content.
void UICollection::OpenChapter(const CfgChapterTable& targetChapter) {
    secondClass->Get<UICollectionChapterInfo>()->Open(targetChapter, *dataCollection);
    CrossFade(firstClass, secondClass);
}

// List and bar are redrawn before the fade, because looking through a chapter may have cleared its
// mark for new finds.
void UICollection::BackMenu() {
    chapterAreas->Refresh();
    topBar->SetContent(*dataCollection);
    CrossFade(secondClass, firstClass);
}

void UICollection::OpenCollectionTip(const CfgArchivesTable& archive, const CfgObjectTable& cObject, bool isUnlock) {
    collectionInfoTip->GetNode().SetActive(true);
    collectionInfoTip->Open(archive, cObject, isUnlock, {});
}

void UICollection::OpenCollectionLevelInfoTip(const CfgCollectlevelTable& level) {
    collectionLevelInfoTip->GetNode().SetActive(true);
    collectionLevelInfoTip->Open(*dataCollection, level);
}

void UICollection::OpenCollectionCollectPointTip() {
    collectionCollectPointTip->GetNode().SetActive(true);
    collectionCollectPointTip->Open(*dataCollection);
}

// Only queues the level; OnUpdate opens the tip. The queue keeps the address, so the row must
// outlive its wait, as a table row does.
void UICollection::OpenCollectionLevelUpRewardTip(const CfgCollectlevelTable& level) {
    rewardInfos.push_back(&level);
}

void UICollection::OpenQueuedLevelUpRewardTip() {
    collectionLevelUpRewardTip->GetNode().SetActive(true);
    collectionLevelUpRewardTip->Open(*rewardInfos.front());
}

// Removing the front and hiding the tip belong together: if the front stayed, OnUpdate would show
// the same level again.
void UICollection::CloseCollectionLevelUpRewardTip() {
    if (!rewardInfos.empty()) rewardInfos.pop_front();
    collectionLevelUpRewardTip->GetNode().SetActive(false);
}

// Only the show: the reward was already granted before the message was sent, so nothing is lost
// when the home window is missing. Diamonds and coins fly from the top bar; other items have no
// animation here.
void UICollection::ShowRewardAnimation(const Reward& curReward) {
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    if (!home) return;
    if (curReward.ItemId == kDiamondItem)
        home->PlayDiamondRewardAnim(curReward.Num, topBar->GetNode().Position(), false);
    else if (curReward.ItemId == kCoinItem)
        home->PlayRewardAnim(curReward.Num, &topBar->GetNode(), false);
}

}  // namespace tide
