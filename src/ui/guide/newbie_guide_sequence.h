#pragma once

#include <vector>

#include "framework/module/singleton_behaviour.h"
#include "ui/guide/newbie_guide_data.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {

class GuideView;
struct CfgTutorialsTable;

/// Plays one guide: sets each step up, judges its trigger in every frame, runs its action, and waits for the feature
/// to supply the next. A guide that ends, also by the tenth wrong tap, is marked done for good.
class NewbieGuideSequence final : public SingletonBehaviour<NewbieGuideSequence> {
public:
    /// False while a guide runs or is about to.
    bool End = true;

    /// The row of the step on the screen or, until the next is set up, of the one just completed. Null between guides.
    const CfgTutorialsTable* GetNewbieGuideInfo() const;
    /// The same as its `Id`; 0 between guides.
    int StepId() const;
    /// Whether a step is on the screen, waiting for the player.
    bool IsStepShown() const { return m_currentInfo != nullptr; }
    /// Whether the pointer is in the hole.
    bool IsClickGuideArea() const;
    NewbieGuideType PlayingType() const;
    bool IsInGuide() const { return !End; }
    void MarkStartGuide() { End = false; }
    void MarkStopGuide() { End = true; }

    void StartGuide(std::vector<const CfgTutorialsTable*> rows, NewbieGuideData firstStep);
    void AddStep(NewbieGuideData step) { m_newbieGuideData.push_back(std::move(step)); }
    /// Completes the step on the screen.
    void SkipStep();
    /// Goes on to the next step without running this one's action.
    void NextStep();
    void EndGuide(bool skipped);

    void Describe(Fields& fields) override;

private:
    /// What is counted during one step.
    struct Progress {
        float elapsed = 0;
        float held = 0;
        bool down = false;
        bool released = false;
        int clickErrorTime = 0;
    };

    void OnUpdate() override;

    void SetUpStep(int index);
    void CompleteStep();
    Routine AwaitNextStep();
    void CountWrongTap();

    void JudgeTap();
    void JudgeTapAnywhere();
    void JudgeHold();
    void JudgeDrag();
    Routine JudgeDrop();
    void JudgeDig();
    void JudgeCatch();

    const NewbieGuideData& Step() const { return m_newbieGuideData.at(m_index); }
    template <class Condition>
    Condition* StepCondition() const {
        return dynamic_cast<Condition*>(Step().conditionClass.Get());
    }

    Ref<GuideView> m_view;
    std::vector<const CfgTutorialsTable*> m_guides;
    /// What has been supplied so far, in step order.
    std::vector<NewbieGuideData> m_newbieGuideData;
    int m_index = -1;
    const CfgTutorialsTable* m_currentInfo = nullptr;
    Progress m_progress;
    RoutineHandle m_nextStep;
    RoutineHandle m_dropJudgement;
};

}  // namespace tide
