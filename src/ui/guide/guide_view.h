#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ui/guide/guidance.h"

namespace tide {

class TappingHand;
class Text;
struct CfgTutorialsTable;

/// What a guide step looks like, on a canvas of its own between the tips overlay and the loading cover: a veil with a
/// hole over the target, a copy of the target's marker with its hand, and a text box. The hole follows its target, so
/// it stays right while a popup springs open or the window is resized.
class GuideView final : public Component {
public:
    static constexpr int GuideLayer = 13;

    static bool HasHole(const CfgTutorialsTable& step);

    /// `place` moves the target before the hole follows it, in every frame.
    void Show(const CfgTutorialsTable& step, Ref<Node> target, Callback<> place = {});
    void Hide();
    /// Whether the veil takes the touches, in the hole too.
    void SetBlocking(bool blocking);
    bool IsInHole(Vec2 screenPosition) const { return m_hole && m_hole->IsInActiveArea(screenPosition); }
    /// After a wrong tap: darkens the veil and lets the hole close in on the target from afar.
    void Flash();
    void HideHand();

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void ShowTextBox(const CfgTutorialsTable& step);
    void CopyTarget(const CfgTutorialsTable& step);
    void FollowTarget();
    /// Moves the text box off the target, its hint and the hand that hangs below it, to below them or else above.
    void KeepTextBoxClear(const Box2& targetInArea);
    void AdvanceFlash();

    Ref<Spotlight> m_mask;
    Ref<Node> m_display;
    Ref<Text> m_description;
    /// Under the text box of a step that a tap anywhere ends, which the player could not tell otherwise.
    Ref<Node> m_tapToGoOn;
    Ref<Node> m_area;
    /// Where the step puts the text box, as a share of the screen's height from the bottom.
    float m_textBoxHeight = 0;

    Ref<Node> m_target;
    Callback<> m_place;
    Ref<Node> m_copy;
    Ref<TappingHand> m_tappingHand;
    std::unique_ptr<Guidance> m_hole;

    // The veil's darkness, out of 255: the step's own, that after a flash, and that of the flash under way.
    int m_restDarkness = 0;
    int m_darknessAfterFlash = 0;
    int m_flashDarkness = 0;
    float m_flashWidening = 0;
};

}  // namespace tide
