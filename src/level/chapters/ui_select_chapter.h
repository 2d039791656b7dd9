#pragma once

#include <map>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Text;
class UIChapterCell;
class UILevelCell;
struct CfgChapterTable;
struct CfgLevelTable;

/// The list of chapters in which the player picks a level: a chapter card for each chapter, the level cards of every
/// chapter that is open below its card, and a card for what is still to come. A tap on an open chapter folds its levels
/// into its card, and a second tap lets them out again. Opened without user data it shows the frontier; with
/// `std::vector<std::any>{levelId, true}` (see `OpenAt`) it scrolls to that level and points the hand at its button.
class UISelectChapter final : public CanvasWindow, public ListSource {
public:
    struct ChapterData {
        bool IsComingSoon = false;
        bool IsShowingDetail = false;
        /// Null for a coming-soon entry.
        const CfgChapterTable* TableData = nullptr;
    };
    struct LevelData {
        const CfgLevelTable* TableData = nullptr;
    };

    static constexpr int kShowedCellCount = 6;
    static constexpr float kOffsetY = -0.06f;
    static constexpr float kFoldDurationTime = 0.025f;
    /// The cells that the unfolding moves, and so those that must exist beyond the view.
    static constexpr int kMovedCells = 14;
    static constexpr float kLevelCellSize = 304;

    /// Opens the list scrolled to a level, with the hand on its button.
    static void OpenAt(int levelId);

    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;

    /// Builds the list anew; also after a chapter has been unlocked.
    void InitChapterScroller();
    void OnClickChapter(int chapterId);
    void OnSelectChapter(int chapterId);
    void OnShowLevels(int chapterId);
    void OnClickBack();
    /// The coin entry of every level cell.
    void OnEnterLevel(const CfgLevelTable& level);
    /// True once per opening, for the level cell that hooks the guide into it.
    bool ClaimLevelGuide();

    int GetNumberOfCells() override;
    float GetCellViewSize(int index) override;
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

    // For tests and the guide.
    const std::vector<ChapterData>& ChapterEntries() const { return m_chapterDatas; }
    const std::vector<int>& ChapterPositions() const { return m_chapterPositions; }
    int TargetPosition() const { return m_targetPosition; }
    bool IsFolded(int chapterId) const;
    bool IsFolding() const { return m_foldingChapter != 0; }
    Ref<RecyclingList> Scroller() const { return m_scroller; }

private:
    /// The entry index of a chapter's cell at that list position, or -1.
    int ChapterEntryAt(int position) const;
    /// The index among all level entries of the level cell at that position.
    int LevelEntryAt(int position) const;
    int CurrentLevelCount(int chapterId) const;
    Ref<UIChapterCell> ChapterCellOf(int chapterId) const;
    void UpdateHandPoint();
    Routine ScriptedScroll(int cell);
    void OnScrollerGrabbed();
    void Fold(int chapterId, int entryIndex);
    void Unfold(int chapterId, int entryIndex);
    void CompleteFold(int chapterId, int entryIndex);
    void CompleteUnfold(int chapterId, int entryIndex);
    void HideHand();

    std::vector<ChapterData> m_chapterDatas;
    std::vector<LevelData> m_levelDatas;
    std::vector<LevelData> m_allLevelDatas;
    /// Where each chapter's levels begin among all level entries.
    std::map<int, int> m_firstLevelEntry;
    std::map<int, int> m_chapterLevelCount;
    std::map<int, int> m_currChapterLevelCount;
    std::vector<int> m_foldedChapterIds;
    std::map<int, std::vector<Ref<Node>>> m_recycledLevels;
    std::vector<int> m_chapterPositions;
    std::vector<int> m_levelPositions;

    int m_startLevel = -1;
    bool m_showGuide = false;
    int m_targetPosition = 0;
    bool m_isShowingLevel = false;
    bool m_scrollStarted = false;
    bool m_scrollFinished = false;
    bool m_levelGuideClaimed = false;
    int m_foldingChapter = 0;

    Ref<RecyclingList> m_scroller;
    Ref<UIChapterCell> m_chapterTemplate;
    Ref<UILevelCell> m_levelTemplate;
    Ref<Node> m_chapterGroup;
    Ref<Node> m_levelGroup;
    Ref<Node> m_hand;
    Ref<Text> m_title;
};

}  // namespace tide
