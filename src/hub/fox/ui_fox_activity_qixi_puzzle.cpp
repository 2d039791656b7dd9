/*
 * Shows the puzzle's covers, the countdown and two buttons that take turns. OnRefresh gathers the
 * covers still active and sets them without an effect; the RefreshPuzzleState event, which the
 * scrolling task list sends on closing, runs the same RefreshPieces with the lifting effect.
 * RefreshMarks follows its own event and switches the claim marks. The manager is asked about each
 * cover every time, so the window keeps no record of its own about open pieces.
 */
#include "hub/fox/ui_fox_activity_qixi_puzzle.h"

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"
#include "hub/fox/ui_fox_activity_puzzle_cell.h"
#include "hub/fox/ui_fox_activity_qixi_task_list.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIFoxActivityQixiPuzzle);

void UIFoxActivityQixiPuzzle::OnCreate() {
    m_puzzleList = Find("PuzzleList");
    m_btnPuzzle = Find("BtnPuzzle");
    m_btnLottery = Find("BtnLottery");
    m_activityLeftTime = Find<Text>("ActivityLeftTime");
    m_redDot = Find("RedDot");
    m_canGetPuzzleFX = Find("CanGetPuzzleFX");
    m_activityRules = Find("ActivityRules");
    Find("RuleText");
    OnClick("CloseButton", &UIFoxActivityQixiPuzzle::Close);
    OnClick("BtnPuzzle", [] { UITools::OpenWindow<UIFoxActivityQixiTaskList>(); });
    OnClick("BtnLottery", [] { FoxActivityManager::Instance()->GetSpecialWorker(); });
    OnClick("BtnRules", Bind(this, [this] { m_activityRules->SetActive(true); }));
    OnClick("ActivityRules", Bind(this, [this] { m_activityRules->SetActive(false); }));
    EventGrouper.AddListener<FoxActivityEvent::RefreshPuzzleState>(
        Bind(this, [this](const FoxActivityEvent::RefreshPuzzleState&) { RefreshPieces(false); }));
    // The marks have their own event and change without touching the covers, so no lifting effect
    // starts because of them.
    EventGrouper.AddListener<FoxActivityEvent::RefreshRedDot>(this, &UIFoxActivityQixiPuzzle::RefreshMarks);
}

void UIFoxActivityQixiPuzzle::OnRefresh() {
    // A cover hidden earlier stays hidden and is not asked again.
    m_foxActivityPuzzleCells.clear();
    for (int i = 0; i < m_puzzleList->ChildCount(); ++i) {
        const Ref<Node> child = m_puzzleList->Child(i);
        if (!child->IsActive()) continue;
        if (const Ref<UIFoxActivityPuzzleCell> cell = child->Get<UIFoxActivityPuzzleCell>())
            m_foxActivityPuzzleCells.push_back(cell);
    }
    // The cell list must be rebuilt before this call, which walks it. Passing true sets the covers
    // straight to their state, so pieces opened earlier do not play their effect when the window
    // is shown.
    RefreshPieces(true);
    RefreshMarks();
    m_activityRules->SetActive(false);
}

void UIFoxActivityQixiPuzzle::OnUpdate() {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    // While the server's time is not in effect, the last known span is shown again.
    if (!fox->IsServerTimeUneffect()) leftTime = fox->GetActivityLeftTime();
    m_activityLeftTime->SetText(FoxTimeLeftText(leftTime));
}

void UIFoxActivityQixiPuzzle::RefreshPieces(bool isInit) {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    for (const Ref<UIFoxActivityPuzzleCell>& cell : m_foxActivityPuzzleCells) {
        if (!cell) continue;
        Node& cover = cell->GetNode();
        const bool uncovered = fox->JudgePuzzleStateByPuzzleID(cell->PuzzleCellId());
        // The effect is for a cover that is still up, whose piece is now open, and not on the
        // first pass. A cover already down falls to the other branch, which simply keeps it down.
        if (uncovered && !isInit && cover.IsActive()) {
            cell->ShowUnlockFX();
            // The cover stays active while the effect plays and is hidden by the routine
            // afterwards.
            StartRoutine(HideLater(Ref<Node>(cover)));
        } else {
            cover.SetActive(!uncovered);
        }
    }
    const bool done = GetData<DataPlayer>()->IsHaveGotSpecialWorker();
    const bool allClaimed = fox->IsAllTaskFinish();
    // At most one of the two buttons shows: the way to the tasks until all are claimed, then the
    // special worker, and neither once the worker has been received.
    m_btnPuzzle->SetActive(!done && !allClaimed);
    m_btnLottery->SetActive(!done && allClaimed);
}

Routine UIFoxActivityQixiPuzzle::HideLater(Ref<Node> cover) {
    co_await Seconds(UIFoxActivityPuzzleCell::kEffectSeconds);
    // The node may have gone during the wait, so the reference is tested before it is used.
    if (cover) cover->SetActive(false);
}

void UIFoxActivityQixiPuzzle::RefreshMarks() {
    const bool claimable = FoxActivityManager::Instance()->NeedShowRedDot();
    m_redDot->SetActive(claimable);
    m_canGetPuzzleFX->SetActive(claimable);
}

}  // namespace tide
