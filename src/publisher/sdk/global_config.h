#pragma once

#include <string_view>

#include "platform/preferences.h"

namespace tide {

/// The ad and tracking switches. All but the last are kept in the preference store, and off until set.
namespace GlobalConfig {

/// Reads and is assigned like a `bool`.
struct StoredSwitch {
    std::string_view key;

    operator bool() const { return Preferences::GetInt(key) != 0; }
    void operator=(bool on) const { Preferences::SetInt(key, on ? 1 : 0); }
};

inline constexpr StoredSwitch EnableBanner{"enable_banner"};
inline constexpr StoredSwitch EnableInterstitial{"enable_interstitial"};
/// False until the home has been entered once in this run.
inline constexpr StoredSwitch InterstitialAdCanPlay{"is_first_logingame"};
/// The home has been visited today.
inline constexpr StoredSwitch IsFirstLoginIn{"idfa_first_login"};
inline constexpr StoredSwitch HighFrequencyBanner{"ab_high_banner"};
/// Halves the gap between interstitials.
inline constexpr StoredSwitch HighFrequencyInterstitialFull{"ab_high_inter"};

/// From the developer's environment service; for this run only.
bool& EnableIdfaTips();

}  // namespace GlobalConfig

}  // namespace tide
