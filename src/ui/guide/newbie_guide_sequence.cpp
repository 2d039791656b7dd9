/*
 * Runs a guide as a loop over its rows: SetUpStep shows one, OnUpdate hands it to the judge for
 * its trigger, CompleteStep runs its action, and AwaitNextStep waits until data for the next row
 * is supplied. The index m_index picks both the row in m_guides and its data in m_newbieGuideData,
 * so the two lists must keep the same order. While no step is up for judging, m_currentInfo is
 * null and OnUpdate does nothing. Running out of rows, too many wrong taps or a lost target leads
 * to EndGuide, which clears this state.
 */
#include "ui/guide/newbie_guide_sequence.h"

#include "data/config/guide_tables.h"
#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "framework/util/game_log.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/guide/guide_skip.h"
#include "ui/guide/guide_view.h"
#include "ui/guide/newbie_guide_manager.h"

namespace tide {
namespace {

constexpr int maxClickErrorTime = 9;
constexpr float TotalDelayTime = 3;
/// A step that any tap completes stays this long, so that it gets read.
constexpr float kReadingSeconds = 2;
constexpr float kHoldSeconds = 0.5f;
constexpr float kDropSeconds = 1;

// JudgeDig completes just the rows with these two ids, each at its own share of progress.
constexpr int kStartDiggingStep = 11403;
constexpr float kStartDiggingProgress = 0.3f;
constexpr int kKeepDiggingStep = 11404;
constexpr float kKeepDiggingProgress = 0.8f;

}  // namespace

TIDE_COMPONENT(NewbieGuideSequence);

const CfgTutorialsTable* NewbieGuideSequence::GetNewbieGuideInfo() const {
    return m_index >= 0 && m_index < std::ssize(m_guides) ? m_guides[m_index] : nullptr;
}

int NewbieGuideSequence::StepId() const {
    return GetNewbieGuideInfo() ? GetNewbieGuideInfo()->Id : 0;
}

bool NewbieGuideSequence::IsClickGuideArea() const {
    return m_view->IsInHole(Input::PointerPosition());
}

NewbieGuideType NewbieGuideSequence::PlayingType() const {
    return m_guides.empty() ? NewbieGuideType::Default : static_cast<NewbieGuideType>(m_guides.front()->GroupId);
}

// The rows must not be empty, as the first is set up at once. A wait left from an earlier guide is
// stopped first, or it would move this guide on.
void NewbieGuideSequence::StartGuide(std::vector<const CfgTutorialsTable*> rows, NewbieGuideData firstStep) {
    m_nextStep.Stop();
    m_guides = std::move(rows);
    m_newbieGuideData = {std::move(firstStep)};
    SetUpStep(0);
}

// Does nothing while the next step is awaited, when there is no current row to complete.
void NewbieGuideSequence::SkipStep() {
    if (m_currentInfo) CompleteStep();
}

void NewbieGuideSequence::NextStep() {
    // The action just run may have ended the guide, or called this already; a wait under way must
    // not be started twice.
    if (m_guides.empty() || !m_nextStep.IsDone()) return;
    m_currentInfo = nullptr;
    m_view->Hide();
    m_nextStep = StartRoutine(AwaitNextStep());
}

void NewbieGuideSequence::EndGuide(bool skipped) {
    // Read before the rows are cleared below, since the type comes from the first row.
    const NewbieGuideType type = PlayingType();
    // Whatever becomes of the fix-up, the player must get the screen back.
    if (skipped) Guarded("Skipping a guide", [&] { MakeUpForSkippedGuide(type); });

    End = true;
    m_view->Hide();
    m_nextStep.Stop();
    m_dropJudgement.Stop();
    m_index = -1;
    m_currentInfo = nullptr;
    m_guides.clear();
    m_newbieGuideData.clear();
    // With no guide playing the type is Default, and nothing is marked done.
    if (type != NewbieGuideType::Default) NewbieGuideManager::AddDoneGuide(NameOf(type));
    NewbieGuideManager::Instance()->ResetCurrentType();
}

void NewbieGuideSequence::Describe(Fields& fields) {
    fields("view", m_view);
}

void NewbieGuideSequence::OnUpdate() {
    if (!m_currentInfo) return;
    switch (static_cast<GuideTrigger>(m_currentInfo->TriggerType)) {
        case GuideTrigger::Tap: JudgeTap(); break;
        case GuideTrigger::TapAnywhere:
        case GuideTrigger::TapAnywhereWithoutTarget: JudgeTapAnywhere(); break;
        case GuideTrigger::Hold: JudgeHold(); break;
        case GuideTrigger::Drag: JudgeDrag(); break;
        case GuideTrigger::Wait:
            if (m_progress.elapsed >= TotalDelayTime) CompleteStep();
            break;
        case GuideTrigger::Dig: JudgeDig(); break;
        case GuideTrigger::Catch: JudgeCatch(); break;
    }
    // Added after judging, so a step's first frame is judged with zero elapsed time.
    m_progress.elapsed += Clock::UnscaledDelta();
}

void NewbieGuideSequence::SetUpStep(int index) {
    m_dropJudgement.Stop();
    m_index = index;
    // Wrong taps and hold time start afresh, so they never add up across steps.
    m_progress = {};
    m_currentInfo = m_guides.at(index);
    if (GuideView::HasHole(*m_currentInfo) && !Step().target) {
        // Its window has closed since. With no hole to tap, the step would hold the screen for ever.
        GameLog::Warning(Format("Guide step {0} has lost its target", m_currentInfo->Id));
        return EndGuide(true);
    }
    m_view->Show(*m_currentInfo, Step().target, Step().place);
}

void NewbieGuideSequence::CompleteStep() {
    // Cleared before the action runs, so that the step already counts as finished if the action
    // asks or calls SkipStep.
    const int id = std::exchange(m_currentInfo, nullptr)->Id;
    MarlowSdkUtilsReporterCommon::marlow_game_guide(id, "");
    GameLog::Log(Format("点击跳过引导ID: {0}", id));
    m_view->Hide();
    // The slot is emptied but stays in the list, which keeps later steps at their indices. Moving
    // the data out also keeps the callback alive if the action adds a step and the list grows.
    Guarded("A guide step's action", std::exchange(m_newbieGuideData.at(m_index), {}).clickAction);
    NextStep();
}

Routine NewbieGuideSequence::AwaitNextStep() {
    const int next = m_index + 1;
    if (next >= std::ssize(m_guides)) co_return EndGuide(false);
    // After step 1, next is 2, so this waits for a third entry; one supplied early lets it go on
    // directly.
    co_await Until([&] { return next < std::ssize(m_newbieGuideData); });
    SetUpStep(next);
}

void NewbieGuideSequence::CountWrongTap() {
    if (++m_progress.clickErrorTime > maxClickErrorTime) {
        EndGuide(true);
    } else {
        m_view->Flash();
    }
}

void NewbieGuideSequence::JudgeTap() {
    // Show turns blocking on for each step, so the step's own setting is applied here.
    m_view->SetBlocking(Step().enableGraphicRaycaster);
    if (!Input::PointerPressed()) return;
    if (IsClickGuideArea()) {
        CompleteStep();
    } else {
        CountWrongTap();
    }
}

void NewbieGuideSequence::JudgeTapAnywhere() {
    // Earlier taps are ignored rather than counted as wrong, and the veil stays blocking as Show
    // left it.
    if (m_progress.elapsed < kReadingSeconds) return;
    m_view->SetBlocking(Step().enableGraphicRaycaster);
    if (Input::PointerPressed()) CompleteStep();
}

void NewbieGuideSequence::JudgeHold() {
    if (Input::PointerPressed() && IsClickGuideArea()) m_progress.down = true;
    if (Input::PointerReleased()) {
        m_progress.down = false;
        m_progress.held = 0;
    }
    if (m_progress.down && IsClickGuideArea()) m_progress.held += Clock::UnscaledDelta();
    if (m_progress.held >= kHoldSeconds) CompleteStep();
}

void NewbieGuideSequence::JudgeDrag() {
    // A new press is ignored while the last drop is still being judged.
    if (!m_dropJudgement.IsDone()) return;
    // A copy, because the actions may add steps or end the guide, which changes the list that
    // holds the original.
    const NewbieGuideData step = Step();
    if (!m_progress.down) {
        if (!Input::PointerPressed()) return;
        if (!IsClickGuideArea()) return CountWrongTap();
        m_progress.down = true;
        step.beginAction();
    } else if (Input::PointerHeld()) {
        step.onDragAction();
    } else {
        m_progress.down = false;
        const auto* list = StepCondition<GuideDragCondition>();
        // Asked before the release action, which may end the drag that this looks for.
        if (list && list->IsItemBeingDragged()) m_dropJudgement = StartRoutine(JudgeDrop());
        step.endDragAction();
    }
}

Routine NewbieGuideSequence::JudgeDrop() {
    // The list is asked a second after the release. If the item has not left by then, the step
    // stays up for another try.
    co_await RealSeconds(kDropSeconds);
    // Completing the step runs game code, which may end the list.
    const Ref<Object> holder = Step().conditionClass;
    auto* list = StepCondition<GuideDragCondition>();
    if (!m_currentInfo || !list || !list->HasItemLeftContainer()) co_return;
    CompleteStep();
    if (holder) list->CheckNextDragStep();
}

void NewbieGuideSequence::JudgeDig() {
    const auto* dig = StepCondition<GuideDigCondition>();
    if (!dig || !Input::PointerHeld() || !IsClickGuideArea()) return;
    const float progress = dig->DigProgress();
    const int id = m_currentInfo->Id;
    // Progress of exactly 0.3 completes the first row, while exactly 0.8 does not yet complete the
    // second.
    if ((id == kStartDiggingStep && progress >= kStartDiggingProgress) ||
        (id == kKeepDiggingStep && progress > kKeepDiggingProgress)) {
        CompleteStep();
    } else if (id == kStartDiggingStep && progress > 0) {
        m_view->HideHand();
    }
}

void NewbieGuideSequence::JudgeCatch() {
    // The release is remembered, since the catch may succeed in a later frame.
    m_progress.released |= Input::PointerReleased();
    const auto* fishing = StepCondition<GuideCatchCondition>();
    if (m_progress.released && fishing && fishing->IsCatchSuccess()) CompleteStep();
}

}  // namespace tide
