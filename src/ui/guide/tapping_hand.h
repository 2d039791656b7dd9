#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {

class Animator;
class Text;

/// The hand in a guide marker, which acts out the gesture that the step wants, and the hint beside it.
class TappingHand final : public Component {
public:
    /// An empty hint hides its box.
    void InitTappingHand(const std::string& hint, GuideTrigger trigger, bool showHand);
    void SetHandState(bool shown);

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void PointTail(float x, bool down);

    Ref<Text> m_clickText;
    Ref<Node> m_clickTextRoot;
    Ref<Node> m_clickTextTail;
    Ref<Animator> m_handAnimator;
};

}  // namespace tide
