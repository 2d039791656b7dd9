#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace tide {

/// Plays a rewarded video, of which `description` tells analytics, and runs `onReward` if the reward was earned. The
/// ad service itself tells the player why there was none. The window that asked may have closed by then, so what grants
/// a reward must not be bound to it.
void PlayVideoFor(std::string_view description, Callback<> onReward);

/// Makes the button on its node play such a video. The button's other listeners run as well, so one of them may close
/// the window.
///
///     <Button name="Free" style="video" text="@UIBuild_Free"><With.VideoButton/></Button>
class VideoButton final : public Component {
public:
    /// Holds for every tap until it is replaced.
    void Offer(std::string description, Callback<> onReward);
    /// Until the next offer, a tap only shows this toast.
    void Refuse(std::string toastKey);

private:
    void OnAwake() override;
    void OnClick();

    std::string m_description;
    Callback<> m_onReward;
    std::string m_refusal;
};

}  // namespace tide
