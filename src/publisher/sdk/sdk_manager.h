#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/module/module_singleton.h"
#include "framework/time/timer.h"

namespace tide {

class MarlowSdkUtils;

/// The publisher's SDK as the rest of the game sees it: start-up, login, ads and feedback. It is created with the
/// build's GM flag.
class SDKManager final : public ModuleSingleton<SDKManager> {
public:
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    /// Starts the SDK, which is ready in a later frame.
    void Initialize();
    bool IsSdkInitFinished() const;
    /// The result is (true, 1), or false with the SDK's error code.
    void SDKAccoutLoginIn(Callback<bool, int> result);
    bool IsLoginIn() const { return m_isLoginIn; }

    /// The one way to show a rewarded video. The callback is told exactly once whether the reward was earned: at once
    /// when there is no video, else when it closes. The description is "type|position|position type|scene|scene text".
    /// A reward is granted by an unbound callback, since the window that asked may be gone by then.
    void PlayAd(Callback<bool> callback, std::string_view description);
    /// While banners are off, which they always are, this never calls back.
    void PlayBannerAd(Callback<bool> callback);
    void CloseBannerAd();
    void PlayInterstitialAd(Callback<bool> callback);
    void RefreshAdAbTest();

    /// The distribution channel's name.
    std::string ChannelType() const;
    std::string GetChannelName() const { return {}; }
    std::string GetOpenUdid() const;
    /// Empty before the login.
    std::string GetUserid() const;

    void OpenUserFeedback();
    void InAppRating();
    void InitCrashReporter();

    // Hooks for channels that we are not in.
    void JumpOppoLeisureSubject() {}
    bool ShowTinyGame() const { return false; }
    void UserAgreed() {}
    void HuaweiAntiAddiction(const Callback<bool>& callback) { callback(true); }

    bool IsGM = false;

private:
    static constexpr float kReloadCoolDown = 3;

    /// Whether a reload may be forced now; if so, the next has to wait.
    bool SpendReload();

    Ref<MarlowSdkUtils> m_marlowSdkUtils;
    bool m_isLoginIn = false;
    Timer m_cdTimer = Timer::CreateOnceTimer(kReloadCoolDown);
    bool m_canLoad = true;
};

}  // namespace tide
