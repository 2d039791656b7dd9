#pragma once

#include "publisher/ads/reward_video_ad_manager.h"

namespace tide {

// The ad modules that are never started, because their switches are turned off at every start.

/// A strip at the bottom of the screen.
class BannerAdManager final : public AdsBase {
public:
    BannerAdManager() : AdsBase("BannerAd", AdKind::Banner) {}

    void ShowIfReady() { ShowMediationAd(); }
    /// Takes it off the screen and loads the next.
    void Remove() { OnClose(); }

private:
    AdRequest Prepare(AdEvents& events) override;
};

/// A full-screen ad between two things, with no reward.
class InterstitialAdManager final : public AdsBase {
public:
    InterstitialAdManager() : AdsBase("FullScreenAd", AdKind::FullScreen) {}

    void ShowIfReady();

private:
    AdRequest Prepare(AdEvents& events) override;
    bool ShowMediationAd() override { return false; }
};

/// The same as a video, reported like the rewarded ones.
class FullScreenAdManager final : public ReportedVideoAd {
public:
    FullScreenAdManager() : ReportedVideoAd("FullScreenAd", AdKind::FullScreen, "插屏视频") {}

private:
    AdRequest Prepare(AdEvents& events) override;
};

}  // namespace tide
