#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "publisher/sdk/publisher_sdk.h"

namespace tide {

/// Ad type, position, position type, scene, scene text, and a spare.
using AdDescription = std::array<std::string, 6>;

/// What the bridge asks of its modules.
class IMarlowSDKListener : public Object {
public:
    virtual void OnInit() = 0;
    virtual void OnShutdown() = 0;
};

/// Base of the ad modules. Each keeps one ad of its kind loaded ahead of time, shows it on request, reports every step,
/// and loads a fresh one after each show and, with a delay, after each failure.
class AdsBase : public IMarlowSDKListener {
public:
    static AdDescription GetDestcriptions(std::string_view description);

    void OnInit() override;
    void OnShutdown() override;

    bool IsAvailable() const { return m_isAvailable; }
    /// From `ShowAd` until its callback has been called.
    bool IsShowing() const { return m_isShowing; }
    /// The callback is told whether the player was rewarded, and whether they tapped the ad.
    void ShowAd(Callback<bool, bool> callback, std::string_view description);
    /// Drops the ad that is held and loads another.
    void ReloadAd() { OnClose(); }

protected:
    AdsBase(std::string moduleName, AdKind kind) : m_moduleName(std::move(moduleName)), m_kind(kind) {}

    /// Listens to the new ad and says what to load it with. The base has already set the usual handlers below.
    virtual AdRequest Prepare(AdEvents& events) = 0;
    /// True when the show has been started.
    virtual bool ShowMediationAd();

    virtual void OnLoadSuc() {}
    virtual void OnLoadCached();
    virtual void OnLoadFail(const SdkError& error);
    virtual void OnShowFailed(const SdkError& error) { OnLoadFail(error); }
    virtual void OnVideoError() { Log("video error"); }
    void OnShow();
    void OnSkip() { ReportShowEnd("跳过"); }
    void OnClick();
    void OnRewardVerify(bool verified) { m_isRewarded |= verified; }
    void OnClose();

    void PreLoad();
    void OnDispose();
    void ReportShowEnd(std::string_view result) const;
    void Log(std::string_view text) const;

    static constexpr int kUnlimited = -1;
    /// How often in a row a failed load is tried again, and after how many seconds of game time.
    int retryCount = kUnlimited;
    float retryTime = 30;

private:
    void RegisterEvents() const { Log("RegisterEvents"); }
    void UnRegisterEvents() const { Log("UnRegisterEvents"); }

    std::string m_moduleName;
    AdKind m_kind;
    std::unique_ptr<SdkAd> m_ad;
    AdDescription m_description;
    Callback<bool, bool> m_callback;
    int m_curRetryCount = 0;
    bool m_isAvailable = false;
    bool m_isShowing = false;
    bool m_isJumpLink = false;
    bool m_isRewarded = false;
};

}  // namespace tide
