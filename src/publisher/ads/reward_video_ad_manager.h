#pragma once

#include "publisher/ads/ads_base.h"

namespace tide {

/// A video whose request, load and end are reported to analytics under its ad type.
class ReportedVideoAd : public AdsBase {
protected:
    ReportedVideoAd(std::string moduleName, AdKind kind, std::string_view adType)
        : AdsBase(std::move(moduleName), kind), m_adType(adType) {}

    /// Reports the request, and has the end of the show reported.
    void Report(AdEvents& events);

    void OnLoadSuc() override;
    void OnLoadCached() override;
    void OnLoadFail(const SdkError& error) override;
    void OnShowFailed(const SdkError& error) override;
    void OnVideoError() override { ReportShowEnd("失败"); }

private:
    std::string_view m_adType;
};

/// The rewarded videos: the only ad module that is ever started.
class RewardVideoAdManager final : public ReportedVideoAd {
public:
    RewardVideoAdManager() : ReportedVideoAd("RewardVideo", AdKind::RewardVideo, "激励视频") {}

private:
    AdRequest Prepare(AdEvents& events) override;
};

}  // namespace tide
