#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace tide {

class Image;
class Text;

/// Shows the time left until a moment of the wall clock, in a text and, if it has one, as the fill of an image. It only
/// runs while its node is shown.
///
///     <ProgressBar name="Wait" textName="Left" fillName="Bar"><With.Countdown text="Left" fill="Bar"/></ProgressBar>
class Countdown final : public Component {
public:
    using Wording = std::string (*)(int secondsLeft);

    /// Counts towards a `TimeUtil` stamp; the fill is what is left of `period` seconds. Zero is shown for its whole
    /// second, and then `onOver` runs, once.
    void Run(int endsAt, int period, Callback<> onOver = {});
    /// The default is "01:02:05".
    void SetWording(Wording wording) { m_wording = wording; }

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void Show(int secondsLeft);
    int SecondsLeft() const;

    Ref<Text> m_text;
    Ref<Image> m_fill;
    Wording m_wording = nullptr;
    /// Empty when it is not running.
    std::optional<int> m_endsAt;
    int m_period = 1;
    int m_shown = 0;
    Callback<> m_onOver;
};

}  // namespace tide
