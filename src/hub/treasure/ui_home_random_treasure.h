#pragma once

#include "engine/scene/component.h"

namespace tide {

class Animator;
class Button;
class CanvasGroup;
class Text;

/// The home's drifting treasure: it floats in from one point to another, waits there with its time left, and floats
/// off fading to a third.
class UIHomeRandomTreasure final : public Component {
public:
    void ShowRandowTreasure();
    void HideRandomTreasure();
    void RefreshRandomTreasureLeftTime(int secondsLeft);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void RandowTreasureClick();
    /// Faces the graphic towards `to` from `from` and lets it float.
    void Float(const Node& from, const Node& to);

    Ref<Node> m_start;
    Ref<Node> m_end;
    Ref<Node> m_end2;
    Ref<Node> m_leftTime;
    Ref<Text> m_leftTimeText;
    Ref<Animator> m_graphic;
    Ref<CanvasGroup> m_fade;
};

}  // namespace tide
