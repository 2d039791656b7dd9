#pragma once

#include <optional>

#include "engine/canvas/button.h"
#include "engine/motion/tween.h"

namespace tide {

class Image;

/// A button that rests for a while after each click, and tells when a long press begins and ends.
class UICustomButton final : public Button {
public:
    UICustomButton() { SetSquash(1); }

    Signal<> onLongPressStart;
    Signal<> onLongPressEnd;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnPressedChanged() override;

    void SetCoolDown(float seconds);
    void ForgetPress();
    double Now() const;

    /// Optional: fills up during the cool-down.
    Ref<Image> m_imageProgress;
    /// 0 for no cool-down, and for no long press.
    float m_timeCD = 1;
    float m_timeLP = 0.5f;
    bool m_ignoreTimeScale = false;
    /// Whether letting go after a long press is a click too.
    bool m_clickAfterLP = false;
    Vec3 m_pressedScale{1.2f, 1.2f, 1};
    float m_scaleTweenTime = 0.1f;
    std::string m_scaleEase = "Linear";

    float m_waitCD = 0;
    double m_downStamp = 0;
    std::optional<int> m_downPointer;
    bool m_triggerLP = false;
    Tween m_scaleTween;
};

}  // namespace tide
