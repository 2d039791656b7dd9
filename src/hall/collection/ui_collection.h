/*
 * Declares the collection book window and the screens inside it: a level bar, a paged list of
 * chapters and a paged view of one chapter's entries. Both paged screens derive from one base that
 * holds the page turn's image, content group and buttons, and each supplies its own step to
 * another page. The window refers to the screens and tips, offers the methods that open them, and
 * keeps a queue of levels for the congratulation tip. Config rows are held as plain pointers that
 * start out null, while scene parts are held through Ref.
 */
#pragma once

#include <deque>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui/windows/canvas_window.h"

namespace tide {

// Forward declarations are enough because this header uses these types only through Ref, pointers
// and references. A source file that calls into them has to include their full headers itself.
class Button;
class CanvasGroup;
class DataCollection;
class Image;
class Slider;
class Text;
class UICollectionCollectPointTip;
class UICollectionInfoTip;
class UICollectionLevelInfoTip;
class UICollectionLevelUpReward;
class UISprite;
struct CfgArchivesTable;
struct CfgChapterTable;
struct CfgCollectlevelTable;
struct CfgObjectTable;
struct Reward;

/// A paged screen of the book: the page turn that both screens share.
class UICollectionSwitchPage : public Component {
public:
    Routine SwitchAnimation(bool isLeft, Callback<> contentLightAction, Callback<> switchCloseAction);
    // True means back and false means forward, as the two button handlers below pass it. Each
    // screen decides for itself what lies beyond its first and last page.
    virtual void SwitchPage(bool isLeft) = 0;
    /// The page buttons: `SwitchPage` with true and with false.
    void PagePrevious() { SwitchPage(true); }
    void PageNext() { SwitchPage(false); }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

protected:
    Ref<Image> turnPageImg;
    Ref<CanvasGroup> contentGroup;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
};

/// One chapter card of the list.
class UICollectionChapterSlot final : public Component {
public:
    void SetContent(const CfgChapterTable& chapter, int levelIndex, const DataCollection& data);
    void ClickSlot();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    Ref<Text> title;
    Ref<Text> titleNum;
    Ref<UISprite> chapterIcon;
    Ref<Text> progress;
    Ref<Node> newTip;
    Ref<UISprite> bgSprite;
    Ref<Node> goLock;
    const CfgChapterTable* currentChapter = nullptr;
    bool m_locked = false;
};

/// The list of chapters, a page of cards at a time.
class UICollectionChapterArea final : public UICollectionSwitchPage {
public:
    void Init(const DataCollection& data);
    // Redraws the page already on view, so a change in the data can be shown without sending the
    // player back to the first page.
    void Refresh() { RefreshPage(currentPageIndex); }
    void RefreshPage(int index);
    void RefreshSwitchPageButton();
    void SwitchPage(bool isLeft) override;
    int CurrentPage() const { return currentPageIndex; }

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<UICollectionChapterSlot>> slots;
    std::vector<const CfgChapterTable*> allLevels;
    // Counts from 0, whereas the page index of the chapter view below starts at 1. Don't carry a
    // page number from one to the other unconverted.
    int currentPageIndex = 0;
};

/// One entry card of a chapter page: the find once collected, its sketch before.
class UICollectionSlot final : public Component {
public:
    void SetContent(const CfgArchivesTable& cfgArchive, bool isUnlock, bool isNew);
    void DelaySetEffect();
    void ClickSlot();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    Ref<Node> normal;
    Ref<Image> normalItemImg;
    Ref<Text> normalName;
    Ref<Node> newImg;
    Ref<Node> newNormal;
    Ref<Node> newRare;
    Ref<UISprite> rareSprite;
    Ref<Node> sketch;
    Ref<Image> sketchItemImg;
    Ref<Node> paintedEggshell;
    const CfgArchivesTable* curArchives = nullptr;
    const CfgObjectTable* curObject = nullptr;
    bool isUnlock = false;
    bool isNew = false;
};

/// A page of one chapter's entries; its page buttons run on into the next and the previous chapter.
class UICollectionChapterInfo final : public UICollectionSwitchPage {
public:
    void Open(const CfgChapterTable& chapter, DataCollection& data);
    void SetChapterInfo();
    void SetSlots();
    void SetSwitchPageButton();
    void SetSlotEffect();
    void SwitchPage(bool isLeft) override;
    void BackToMenu();

    // Null until a chapter has been set, so a caller that may come earlier has to check it.
    const CfgChapterTable* Chapter() const { return chapterData; }
    int PageIndex() const { return m_pageIndex; }
    int PageMaxIndex() const { return m_pageMaxIndex; }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void ShowChapter(const CfgChapterTable& chapter, bool onLastPage);
    bool WaitingBetween(int fromPage, int toPage) const;

    std::vector<Ref<UICollectionSlot>> slots;
    Ref<Text> title;
    Ref<Text> progress;
    Ref<Node> leftNew;
    Ref<Node> rightNew;
    Ref<UISprite> chapterSprite;
    std::vector<const CfgChapterTable*> allChapterData;
    std::vector<const CfgChapterTable*> allUnlockedChapterData;
    std::vector<const CfgArchivesTable*> playerArchives;
    std::vector<const CfgArchivesTable*> chapterArchives;
    Ref<DataCollection> dataCollection;
    const CfgChapterTable* chapterData = nullptr;
    // Both page numbers start at 1, so a fresh view stands on page 1 of 1.
    int m_pageIndex = 1;
    int m_pageMaxIndex = 1;
};

/// Above both screens: the book's level, its bar, and the points that wait.
class UICollectionTopBar final : public Component {
public:
    void SetContent(const DataCollection& data);
    void CollectPoints();
    void ClickInfo();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    Ref<Slider> levelProgress;
    Ref<Text> levelTitle;
    Ref<Node> collectionRed;
    Ref<Text> epNum;
    Ref<Text> levelNum;
    const CfgCollectlevelTable* level = nullptr;
    bool m_waiting = false;
};

/// The collection book: the chapters, a page of each, the level with its points, and a congratulation for every
/// level that the points complete.
class UICollection final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnUpdate() override;

    void SetOrder();
    void OpenChapter(const CfgChapterTable& targetChapter);
    void BackMenu();
    // The entry tip stores the address of the archive row and reads it again when its go-to button
    // is pressed. Pass a row that outlives the tip, not a local copy.
    void OpenCollectionTip(const CfgArchivesTable& archive, const CfgObjectTable& cObject, bool isUnlock);
    void OpenCollectionLevelInfoTip(const CfgCollectlevelTable& level);
    void OpenCollectionCollectPointTip();
    // The points tip calls this once for each level completed, in rising order and without waiting
    // between calls. Going from level 2 to level 4 makes two calls in a row, for levels 2 and 3,
    // while there is a single congratulation tip to show them.
    void OpenCollectionLevelUpRewardTip(const CfgCollectlevelTable& level);
    // The congratulation tip calls this at the end of its own closing, which makes it the point
    // where the next waiting level can take its turn.
    void CloseCollectionLevelUpRewardTip();
    void ShowRewardAnimation(const Reward& curReward);

    Ref<Node> SecondClass() const { return secondClass; }
    Ref<Node> Tips() const { return tips; }
    std::size_t WaitingCongratulations() const { return rewardInfos.size(); }

private:
    void OpenQueuedLevelUpRewardTip();

    Ref<UICollectionTopBar> topBar;
    Ref<UICollectionChapterArea> chapterAreas;
    Ref<DataCollection> dataCollection;
    Ref<Node> content;
    Ref<Node> firstClass;
    Ref<Node> secondClass;
    Ref<Node> tips;
    Ref<UICollectionInfoTip> collectionInfoTip;
    Ref<UICollectionLevelInfoTip> collectionLevelInfoTip;
    Ref<UICollectionCollectPointTip> collectionCollectPointTip;
    Ref<UICollectionLevelUpReward> collectionLevelUpRewardTip;
    // Holds addresses rather than copies, so the rows must stay in place for as long as they wait
    // here.
    std::deque<const CfgCollectlevelTable*> rewardInfos;
};

}  // namespace tide
