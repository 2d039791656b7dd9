/*
 * Turns the chapter and level tables into one flat list, in which a chapter card is followed by
 * the cards of its levels. InitChapterScroller rebuilds the entries and positions, and the list
 * then asks the GetNumberOfCells, GetCellViewSize and GetCellView methods about them. A fold or
 * unfold first moves the live cells with tweens and changes positions and counts only when its
 * timer ends, after which the list reloads. m_foldingChapter is set in between, so that a tap
 * cannot start another fold on positions about to change. The guide runs from OnUpdate, which
 * starts one scroll and then keeps the hand on the target level's button.
 */
#include "level/chapters/ui_select_chapter.h"

#include <algorithm>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/motion/tween.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "level/chapters/ui_chapter_cell.h"
#include "level/chapters/ui_level_cell.h"
#include "platform/format.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// The cells past the end of the view that are kept alive, so that the fold's moves find them.
constexpr float kLookAheadAfter = UISelectChapter::kMovedCells * UISelectChapter::kLevelCellSize;

}  // namespace

TIDE_WINDOW(UISelectChapter, .FullScreen = true);

void UISelectChapter::OpenAt(int levelId) {
    UITools::OpenWindow<UISelectChapter>(std::vector<std::any>{levelId, true});
}

void UISelectChapter::OnCreate() {
    OnClick("BtnClose", &UISelectChapter::OnClickBack);
    m_chapterGroup = Find("ChapterGroup");
    m_levelGroup = Find("LevelGroup");
    m_scroller = Find<RecyclingList>("ChapterScroller");
    m_chapterTemplate = Find<UIChapterCell>("ChapterCellPrefab");
    m_levelTemplate = Find<UILevelCell>("LevelCellPrefab");
    m_hand = Find("Hand");
    m_title = Find<Text>("TxtTitle");
    Find("LevelScroller");
    m_levelGroup->SetActive(false);
    m_hand->SetActive(false);
    m_scroller->grabbed.Add(Bind(this, &UISelectChapter::OnScrollerGrabbed));
    m_startLevel = -1;
    m_showGuide = false;
    m_targetPosition = 0;
}

void UISelectChapter::OnRefresh() {
    UITools::CloseWindow("UIWareHouse");
    UITools::CloseWindow("UIWorkerList");
    // The pointer form of any_cast gives null for user data of another type, and the start level
    // and guide flags then keep their values. The casts of the two elements throw on a wrong type,
    // so order and types must stay those of OpenAt: an int, then a bool.
    if (const auto* data = std::any_cast<std::vector<std::any>>(&UserData()); data && data->size() == 2) {
        m_startLevel = std::any_cast<int>(data->at(0));
        m_showGuide = std::any_cast<bool>(data->at(1));
        m_scrollFinished = false;
        // With the guide on, the scroll counts as not started, which makes the first
        // UpdateHandPoint start it.
        m_scrollStarted = !m_showGuide;
    }
    m_levelGuideClaimed = false;
    InitChapterScroller();
}

void UISelectChapter::OnUpdate() {
    if (m_showGuide) UpdateHandPoint();
}

// std::exchange sets the flag and returns its old value, so the first caller gets true and later
// ones false until OnRefresh resets it. A rebuild through InitChapterScroller alone does not reset
// it.
bool UISelectChapter::ClaimLevelGuide() {
    return !std::exchange(m_levelGuideClaimed, true);
}

// Walks the chapters in table order, with position as the list index of the next cell: a card
// takes one, and an unlocked chapter adds one for each level. With 3 levels in chapter 1, 4 in
// chapter 2 and chapter 3 locked, the cards stand at 0, 4 and 9 and the closing card at 10.
// m_chapterPositions and m_chapterDatas grow by one element per card, so one index serves both.
void UISelectChapter::InitChapterScroller() {
    m_chapterDatas.clear();
    m_allLevelDatas.clear();
    m_firstLevelEntry.clear();
    m_chapterPositions.clear();
    m_levelPositions.clear();
    m_chapterLevelCount.clear();
    m_currChapterLevelCount.clear();
    // Every chapter shows its levels again after a rebuild, so no fold or recycled copy may outlive it.
    m_foldedChapterIds.clear();
    for (auto& [chapterId, copies] : m_recycledLevels) {
        for (const Ref<Node>& copy : copies) {
            if (copy) copy->SetActive(false);
        }
    }
    m_recycledLevels.clear();
    m_foldingChapter = 0;

    int position = 0;
    int targetRow = 0;
    int row = 0;
    m_targetPosition = 0;
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        m_chapterPositions.push_back(position);
        if (chapter.IsOpen == 0) {
            m_chapterDatas.push_back({.IsComingSoon = true});
            ++position;
            ++row;
            continue;
        }
        m_chapterDatas.push_back({.TableData = &chapter});
        if (LevelHelper::ChapterUnlocked(chapter.Id)) {
            // The levels of all unlocked chapters share one array, so this records where the
            // chapter's own begin. Folding changes neither the array nor this index.
            m_firstLevelEntry[chapter.Id] = static_cast<int>(m_allLevelDatas.size());
            int count = 0;
            for (const CfgLevelTable& level : CfgLevel::Rows()) {
                if (level.ChapterId != chapter.Id || !LevelHelper::IsChapterLevel(level)) continue;
                m_allLevelDatas.push_back({&level});
                m_levelPositions.push_back(position + 1 + count);
                // Without a start level each unlocked level overwrites the one before, so the last
                // in table order wins. With one, only that level matches, and if it is locked or
                // absent the target stays 0 and the hand is not shown.
                if (LevelHelper::LevelUnlocked(level.Id) && (m_startLevel == -1 || m_startLevel == level.Id)) {
                    // One more than the cell's list index, which leaves 0 free to mean no target.
                    // The fourth level below a card at 4 has count 3, so its cell is 8 and the
                    // target 9.
                    m_targetPosition = position + count + 2;
                    targetRow = row;
                }
                ++count;
            }
            m_chapterLevelCount[chapter.Id] = count;
            m_currChapterLevelCount[chapter.Id] = count;
            position += count + 1;
        } else {
            ++position;
        }
        ++row;
    }
    m_chapterPositions.push_back(position);
    m_chapterDatas.push_back({.IsComingSoon = true});

    m_scroller->SetSource(this);
    m_scroller->SetLookAhead(0, kLookAheadAfter);
    // The list starts at a fraction of its last index, and the floor of 1 avoids a division by
    // zero when the closing card is alone. With cards at 0, 4, 9 and 10 and a target of 9 in the
    // second row, the start is 9 / 10 = 0.9, or (9 + 1 - 3) / 10 = 0.7 when the window was opened
    // at that level.
    const int last = std::max(position, 1);
    const int start = m_startLevel == -1 ? m_targetPosition : m_targetPosition + targetRow - 3;
    // Level 1001 gives a target above the first cell; the list cannot start before its beginning.
    m_scroller->Reload(std::clamp(static_cast<float>(start) / static_cast<float>(last), 0.f, 1.f));
}

// A folded chapter counts as its card alone, because its current level count is 0. The result has
// to agree with m_chapterPositions: the closing card stands at this number minus 1.
int UISelectChapter::GetNumberOfCells() {
    int count = static_cast<int>(m_chapterDatas.size());
    for (const auto& [chapterId, levels] : m_currChapterLevelCount) count += levels;
    return count;
}

float UISelectChapter::GetCellViewSize(int index) {
    const int entry = ChapterEntryAt(index);
    if (entry < 0) return kLevelCellSize;
    return m_chapterDatas[static_cast<std::size_t>(entry)].IsShowingDetail ? UIChapterCell::DetailedCellSize
                                                                           : UIChapterCell::DefaultCellSize;
}

// Looks for an exact match, so a level cell's position gives -1. No two cards share a position,
// since each takes a cell of its own even when its levels are folded.
int UISelectChapter::ChapterEntryAt(int position) const {
    const auto found = std::ranges::find(m_chapterPositions, position);
    return found == m_chapterPositions.end() ? -1 : static_cast<int>(found - m_chapterPositions.begin());
}

int UISelectChapter::LevelEntryAt(int position) const {
    // The nearest chapter cell above the position owns it.
    int entry = -1;
    // Positions rise, so the last one below the given position is the nearest card. With cards at
    // 0, 4, 9 and 10, position 6 belongs to entry 1 and has serial 6 - 4 - 1 = 1; chapter 1 has 3
    // levels, so the result is 3 + 1 = 4.
    for (std::size_t i = 0; i < m_chapterPositions.size(); ++i) {
        if (m_chapterPositions[i] < position) entry = static_cast<int>(i);
    }
    if (entry < 0) return -1;
    const ChapterData& chapter = m_chapterDatas[static_cast<std::size_t>(entry)];
    if (!chapter.TableData) return -1;
    const auto first = m_firstLevelEntry.find(chapter.TableData->Id);
    if (first == m_firstLevelEntry.end()) return -1;
    const int serial = position - m_chapterPositions[static_cast<std::size_t>(entry)] - 1;
    if (serial >= CurrentLevelCount(chapter.TableData->Id)) return -1;
    return first->second + serial;
}

int UISelectChapter::CurrentLevelCount(int chapterId) const {
    const auto found = m_currChapterLevelCount.find(chapterId);
    return found == m_currChapterLevelCount.end() ? 0 : found->second;
}

Ref<Node> UISelectChapter::GetCellView(RecyclingList& list, int index) {
    if (const int entry = ChapterEntryAt(index); entry >= 0) {
        const Ref<UIChapterCell> cell = list.TakeCell(m_chapterTemplate);
        cell->GetNode().SetName(Format("CellChapter {0}", entry));
        // Fold and Unfold turn a card's input off, and a cell reused from the list may still be in
        // that state.
        cell->SetCanvasGroupInteractable(true);
        cell->SetData(m_chapterDatas[static_cast<std::size_t>(entry)], Bind(this, &UISelectChapter::OnShowLevels),
                      Bind(this, &UISelectChapter::OnSelectChapter), Bind(this, &UISelectChapter::OnClickChapter));
        return cell->GetNode();
    }
    const int levelIndex = LevelEntryAt(index);
    const Ref<UILevelCell> cell = list.TakeCell(m_levelTemplate);
    cell->GetNode().SetName(Format("CellLevel {0}", levelIndex));
    // Without a level the cell is returned unset, so that the list still gets a node for the
    // index.
    if (levelIndex >= 0) {
        cell->SetData(m_allLevelDatas[static_cast<std::size_t>(levelIndex)],
                      Bind(this, &UISelectChapter::OnEnterLevel));
    }
    return cell->GetNode();
}

void UISelectChapter::OnEnterLevel(const CfgLevelTable& level) {
    LevelHelper::EnterLevelByCoins(level);
}

// Opens the detail of the given chapter and closes it on the other entries. The detail changes the
// size that GetCellViewSize gives, so the list has to be laid out again.
void UISelectChapter::OnSelectChapter(int chapterId) {
    for (ChapterData& entry : m_chapterDatas) {
        entry.IsShowingDetail = entry.TableData && entry.TableData->Id == chapterId;
    }
    m_scroller->ReloadInPlace();
}

// Swaps the chapter group for the level group within the same window. OnClickBack reads
// m_isShowingLevel to undo this before a further tap closes the window.
void UISelectChapter::OnShowLevels(int chapterId) {
    if (chapterId > GetData<DataLevel>()->ChapterId) return;
    m_chapterGroup->SetActive(false);
    m_levelGroup->SetActive(true);
    m_isShowingLevel = true;
    m_levelDatas.clear();
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        if (level.ChapterId == chapterId && LevelHelper::IsChapterLevel(level)) m_levelDatas.push_back({&level});
    }
    m_title->SetText(CfgChapter::Get(chapterId).Title);
}

void UISelectChapter::OnClickBack() {
    if (m_isShowingLevel) {
        m_isShowingLevel = false;
        m_levelGroup->SetActive(false);
        m_chapterGroup->SetActive(true);
        m_title->SetText(UITools::GetLanguage("UI_ChapterSelect"));
        return;
    }
    Close();
    // The callback captures nothing of the window, so it can run after the window has closed.
    SDKManager::Instance()->PlayBannerAd(
        [](bool shown) { SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = shown}); });
}

// Pointing at a level.

void UISelectChapter::UpdateHandPoint() {
    if (m_targetPosition == 0) return;
    // Runs once per opening with the guide. The list goes to its top, and the scroll then heads
    // for the cell two above the target: a target of 9 means cell 8 and a scroll to cell 6. Near
    // the top the result is held at 0.
    if (!m_scrollStarted) {
        m_scrollStarted = true;
        m_scroller->Reload(0);
        StartRoutine(ScriptedScroll(std::max(m_targetPosition - 3, 0)));
    }
    // The list may not hold the target's cell yet, and then the hand is left as it is until a
    // later update finds it. After that the position is taken anew on each update, so the hand
    // follows the button while the list moves.
    const Ref<Node> cell = m_scroller->CellAt(m_targetPosition - 1);
    const Ref<UILevelCell> level = cell ? cell->Get<UILevelCell>() : nullptr;
    if (!level) return;
    m_hand->SetPosition(level->GetBtnPosition());
    // Setting the world position can leave a depth relative to the parent, so the local z is
    // cleared.
    m_hand->SetLocalPosition(m_hand->LocalPosition() * Vec3(1, 1, 0));
    m_hand->SetActive(true);
}

// Lets a frame pass between the Reload in UpdateHandPoint and the scroll. m_scrollFinished is set
// as soon as ScrollToCell returns; the routine does not wait for the list to come to rest.
Routine UISelectChapter::ScriptedScroll(int cell) {
    co_await NextFrame();
    m_scroller->ScrollToCell(cell);
    m_scrollFinished = true;
}

void UISelectChapter::OnScrollerGrabbed() {
    if (m_scrollFinished && m_showGuide) HideHand();
}

void UISelectChapter::HideHand() {
    m_hand->SetActive(false);
    // Without this, OnUpdate would bring the hand back on the next update.
    m_showGuide = false;
}

// Folding.

bool UISelectChapter::IsFolded(int chapterId) const {
    return std::ranges::find(m_foldedChapterIds, chapterId) != m_foldedChapterIds.end();
}

Ref<UIChapterCell> UISelectChapter::ChapterCellOf(int chapterId) const {
    // Takes chapter ids to run from 1 in table order without gaps, so id 3 is entry 2.
    // OnClickChapter relies on the same. The result is null when the list holds no cell for the
    // card.
    const int entry = chapterId - 1;
    if (entry < 0 || entry >= static_cast<int>(m_chapterPositions.size())) return nullptr;
    const Ref<Node> cell = m_scroller->CellAt(m_chapterPositions[static_cast<std::size_t>(entry)]);
    return cell ? cell->Get<UIChapterCell>() : nullptr;
}

void UISelectChapter::OnClickChapter(int chapterId) {
    if (chapterId > GetData<DataLevel>()->ChapterId) return;
    // The guide ends on this tap even when the checks below refuse the fold.
    HideHand();
    const int entry = chapterId - 1;
    if (m_foldingChapter != 0 || !LevelHelper::ChapterUnlocked(chapterId) || entry < 0 ||
        entry >= static_cast<int>(m_chapterDatas.size()) ||
        m_chapterDatas[static_cast<std::size_t>(entry)].IsComingSoon) {
        return;
    }
    if (IsFolded(chapterId)) {
        Unfold(chapterId, entry);
    } else {
        Fold(chapterId, entry);
    }
}

// Only animates; the list's data stays as it is until CompleteFold. The levels slide into the card
// while up to kShowedCellCount cells after them move up into the gap.
void UISelectChapter::Fold(int chapterId, int entryIndex) {
    const Ref<UIChapterCell> chapterCell = ChapterCellOf(chapterId);
    // Leaving before m_foldingChapter is set matters, because without a timer nothing would clear
    // it and further taps would be ignored.
    if (!chapterCell) return;
    m_foldingChapter = chapterId;
    chapterCell->SetCanvasGroupInteractable(false);
    const int count = m_chapterLevelCount[chapterId];
    int moved = count + kShowedCellCount;
    const int entries = static_cast<int>(m_chapterDatas.size());
    // Each later entry supplies at least its card, so six later entries are enough for the full
    // number. With 10 entries chapter 4 has 6 after it, while chapter 5 has 5 and needs the count.
    // Chapter 8 with 4 levels, followed by a locked chapter and the closing card, gives 4 + 1 + 1
    // = 6.
    if (chapterId >= entries - 5) {
        // Near the end only the cells that are there move; the closing coming-soon card is one of them.
        moved = count;
        for (int later = entryIndex + 1; later < entries; ++later) {
            const ChapterData& data = m_chapterDatas[static_cast<std::size_t>(later)];
            moved += (data.TableData ? CurrentLevelCount(data.TableData->Id) : 0) + 1;
        }
        moved = std::min(moved, count + kShowedCellCount);
    }
    const int chapterPosition = m_chapterPositions[static_cast<std::size_t>(entryIndex)];
    const Vec3 foldPoint = chapterCell->GetNode().Position() + Vec3(0, kOffsetY, 0);
    // The places are read before any tween starts, while the cells still stand where the list put
    // them. places[0] is the place of the first cell below the card.
    std::vector<Vec3> places;
    for (int j = 0; j <= moved; ++j) {
        const Ref<Node> cell = m_scroller->CellAt(chapterPosition + 1 + j);
        places.push_back(cell ? cell->Position() : foldPoint);
    }
    for (int i = 1; i <= moved; ++i) {
        const Ref<Node> cell = m_scroller->CellAt(chapterPosition + i);
        if (!cell) continue;  // Beyond what the list keeps alive.
        // Cells further down take longer: the first arrives after 0.025 s, the fourth after 0.1 s.
        const float seconds = static_cast<float>(i) * kFoldDurationTime;
        if (i <= count) {
            cell->MoveToFront();
            Tweens::Move(cell, foldPoint, seconds).OnComplete(Bind(this, [this, cell, chapterId] {
                if (!cell) return;
                // The card is looked up again, since the list may have dropped its cell during the
                // move. The node from RecycleLevel is kept for Unfold to send back out, and the
                // level cell itself turns invisible until the reload.
                if (const Ref<UIChapterCell> holder = ChapterCellOf(chapterId)) {
                    m_recycledLevels[chapterId].push_back(holder->RecycleLevel(*cell));
                }
                if (const Ref<UILevelCell> level = cell->Get<UILevelCell>()) level->SetAlpha(0);
            }));
        } else {
            // With 4 levels, cell 5 goes to places[0], where the first level stood, and cell 6 to
            // places[1].
            Tweens::Move(cell, places[static_cast<std::size_t>(i - count - 1)], seconds);
        }
    }
    // The fold ends when its last move would, whether or not that cell exists.
    Tweens::After(this, static_cast<float>(moved) * kFoldDurationTime,
                  Bind(this, [this, chapterId, entryIndex] { CompleteFold(chapterId, entryIndex); }));
}

// Positions and the current count change together and before the reload, which reads both. With
// cards at 0, 4, 9 and 10, folding the 3 levels of chapter 1 gives 0, 1, 6 and 7.
// m_chapterLevelCount keeps the full number, which Unfold needs.
void UISelectChapter::CompleteFold(int chapterId, int entryIndex) {
    const int count = m_chapterLevelCount[chapterId];
    m_foldedChapterIds.push_back(chapterId);
    for (std::size_t later = static_cast<std::size_t>(entryIndex) + 1; later < m_chapterPositions.size(); ++later) {
        m_chapterPositions[later] -= count;
    }
    m_currChapterLevelCount[chapterId] = 0;
    m_foldingChapter = 0;
    m_scroller->ReloadInPlace();
    if (const Ref<UIChapterCell> cell = ChapterCellOf(chapterId)) cell->SetCanvasGroupInteractable(true);
}

// Shares kMovedCells moves between the cells below the card, which go down by the number of
// levels, and the copies kept by the fold, which come out of the card. With 4 levels, i = 1 to 10
// send cells to offsets 5 to 14, and i = 11 to 14 send copies to offsets 1 to 4. Offset 14 is why
// the look-ahead spans kMovedCells level cells.
void UISelectChapter::Unfold(int chapterId, int entryIndex) {
    const Ref<UIChapterCell> chapterCell = ChapterCellOf(chapterId);
    if (!chapterCell) return;
    m_foldingChapter = chapterId;
    chapterCell->SetCanvasGroupInteractable(false);
    const int count = m_chapterLevelCount[chapterId];
    const float seconds = std::max(count, 1) * kFoldDurationTime;
    const int chapterPosition = m_chapterPositions[static_cast<std::size_t>(entryIndex)];
    const Vec3 marker = chapterCell->FoldedMovePos()->Position();
    // Where each cell will stand once the levels are out: the list's cells are a level cell's height apart.
    const auto placeOf = [&](int offset) {
        const Ref<Node> cell = m_scroller->CellAt(chapterPosition + offset);
        return cell ? cell->Position() : marker;
    };
    // Moves of list cells are collected and started only after the loop, because placeOf reads the
    // positions of the same cells. The copies are not read by placeOf, so their moves can start at
    // once.
    std::vector<std::pair<Ref<Node>, Vec3>> moves;
    const std::vector<Ref<Node>>& copies = m_recycledLevels[chapterId];
    std::size_t copy = 0;
    for (int i = 1; i <= kMovedCells; ++i) {
        if (i - 1 < kMovedCells - count) {
            if (const Ref<Node> cell = m_scroller->CellAt(chapterPosition + i))
                moves.emplace_back(cell, placeOf(count + i));
        } else if (copy < copies.size()) {
            const Ref<Node> level = copies[copy];
            const Vec3 place = placeOf(1 + static_cast<int>(copy));
            ++copy;
            if (!level) continue;
            level->SetParent(&chapterCell->GetNode(), Keep::Local);
            level->SetLocalPosition(Vec3(0));
            level->SetActive(true);
            if (const Ref<UILevelCell> cell = level->Get<UILevelCell>()) cell->SetAlpha(1);
            Tweens::Move(level, place, seconds)
                .OnComplete(Bind(this, [level, holder = chapterCell->FoldedLevelRecycleTF()] {
                    if (level && holder) level->SetParent(holder, Keep::Local);
                }));
        }
    }
    for (const auto& [cell, place] : moves) Tweens::Move(cell, place, seconds);
    Tweens::After(this, seconds, Bind(this, [this, chapterId, entryIndex] { CompleteUnfold(chapterId, entryIndex); }));
}

// Reverses CompleteFold: for chapter 1 with 3 levels, 0, 1, 6 and 7 become 0, 4, 9 and 10 again.
// The copies are hidden only after the reload has been asked to bring back the real level cells,
// so that the levels do not vanish in between.
void UISelectChapter::CompleteUnfold(int chapterId, int entryIndex) {
    const int count = m_chapterLevelCount[chapterId];
    std::erase(m_foldedChapterIds, chapterId);
    for (std::size_t later = static_cast<std::size_t>(entryIndex) + 1; later < m_chapterPositions.size(); ++later) {
        m_chapterPositions[later] += count;
    }
    m_currChapterLevelCount[chapterId] = count;
    m_foldingChapter = 0;
    m_scroller->ReloadInPlace();
    for (const Ref<Node>& copy : m_recycledLevels[chapterId]) {
        if (copy) copy->SetActive(false);
    }
    if (const Ref<UIChapterCell> cell = ChapterCellOf(chapterId)) cell->SetCanvasGroupInteractable(true);
}

}  // namespace tide
