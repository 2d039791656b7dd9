#pragma once

#include "publisher/sdk/publisher_sdk.h"

namespace tide {

class VideoCard;

/// The stand-in for an ad. It is loaded a frame after it was asked for and shows a `VideoCard`, which rewards when it
/// is watched to its end. There is none for a banner: those never fill.
class LocalAd final : public SdkAd {
public:
    explicit LocalAd(AdKind kind) : m_kind(kind) {}

    void Load(const AdRequest& request) override;
    bool IsReady() const override { return m_ready; }
    void Show() override;
    void Dispose() override;

private:
    void Play();
    void OnEnded(bool watched);

    AdKind m_kind;
    bool m_ready = false;
    Ref<VideoCard> m_card;
};

}  // namespace tide
