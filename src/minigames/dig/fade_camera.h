#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/render/camera_filter.h"

namespace tide {

/// Fades the picture of the camera on its node to a colour and back. The dig game fades its own camera and the UI
/// camera in when it opens and out before it closes.
class FadeCamera final : public CameraFilter {
public:
    void FadeIn(float seconds) { Begin(1, seconds); }
    void FadeOut(float seconds) { Begin(0, seconds); }
    /// Forgets the done actions; the picture stays as it is.
    void StopFade();
    /// Runs once when the running fade ends.
    void AddFadeDoneAction(Callback<> action) { m_fadeDoneAction.push_back(std::move(action)); }
    bool IsFading() const { return m_isFading; }

    void Adjust(PictureEffects& effects) const override;
    void Describe(Fields& fields) override;

    /// How much of the camera's picture shows: 1 all of it, 0 only `color`.
    float opacity = 1;
    Color color = kBlack;

private:
    void Begin(int endOpacity, float seconds);
    void OnUpdate() override;

    double m_startTime = 0;
    float m_startOpacity = 1;
    int m_endOpacity = 1;
    float m_duration = 0;
    bool m_isFading = false;
    std::vector<Callback<>> m_fadeDoneAction;
};

}  // namespace tide
