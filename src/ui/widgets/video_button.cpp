/*
 * Keeps one offer or refusal and decides at the tap which of them counts. A refusal wins until
 * Offer() clears it.
 */
#include "ui/widgets/video_button.h"

#include "engine/canvas/button.h"
#include "engine/scene/find.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(VideoButton);

void PlayVideoFor(std::string_view description, Callback<> onReward) {
    // Holds its own copy of the callback, so the button may get another offer, or go, while the
    // video plays.
    const auto onEnd = [onReward](bool rewarded) {
        if (rewarded) onReward();
    };
    SDKManager::Instance()->PlayAd(onEnd, description);
}

void VideoButton::Offer(std::string description, Callback<> onReward) {
    m_description = std::move(description);
    m_onReward = std::move(onReward);
    m_refusal.clear();
}

void VideoButton::Refuse(std::string toastKey) {
    m_refusal = std::move(toastKey);
}

void VideoButton::OnAwake() {
    Require<Button>(GetNode())->clicked.Add(Bind(this, &VideoButton::OnClick));
}

void VideoButton::OnClick() {
    if (!m_refusal.empty()) return UITools::ShowTips(m_refusal);
    // A copy, since a reward that comes at once may make the next offer.
    PlayVideoFor(std::string(m_description), m_onReward);
}

}  // namespace tide
