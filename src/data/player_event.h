#pragma once

#include <cstdint>
#include <string>

#include "data/unlocks/unlock_type.h"
#include "engine/core/maths.h"

/// Messages about the player's state. All travel on the bus, except the two of the loading window.
namespace tide::PlayerEvent {

struct CoinChange {
    /// Negative when spent.
    std::int64_t ChangedCoins = 0;
};

struct DiamondChange {
    /// Negative when spent.
    std::int64_t ChangedDiamond = 0;
};

struct ItemChange {
    int itemID = 0;
    /// Positive whether gained or spent.
    int itemNum = 0;
};

struct ExpChange {
    /// The level, the experience within it, and what the next level needs (-1 at the top).
    Vec3 LevelData{0};
};

struct EnergyChange {};

/// A new beach level has been unlocked.
struct LevelUnlock {};
struct FinishLevel {};

/// The loading window hands these two to the current procedure node, through `FsmManager::HandleMessage`.
struct SceneLoadOver {};
struct LoadingEnd {};

/// The daily refresh time has passed.
struct NewDay {};
/// The calendar day has changed.
struct NewDayRefreshWatchingRewardAdTimes {};
struct NewDayFreshIDFA {};

/// A rewarded video has ended, rewarded or not.
struct AddWatchingRewardAdTimes {};

/// A rewarded video failed to load or to show.
struct FailedGetAdTip {
    int ErrorCode = 0;
    std::string ErrorMsg;
};

/// The day's coin purchases for the next chapter have been refilled.
struct AndroidUnlockNextChapter {};

struct OnlineRewardClaim {};
/// A skin was rewarded, or its "new" mark cleared.
struct SkinReward {};
/// The notices have loaded, or their window has closed.
struct NewAnnoucementEvent {};

struct unableGuideMask {
    /// Whether the home window's guide mask is shown.
    bool state = false;
};

struct CanvesGroupChange {
    /// Whether the hall is in the foreground.
    bool isShow = false;
};

/// A newly unlocked feature's icon has landed on its entry.
struct UnlockIconFlyEvent {
    tide::UnlockType UnlockType = tide::UnlockType::None;
};

struct CheckStartManagerWorkerGuide {};
struct CheckSuccessPlaceWorkerGuide {};

}  // namespace tide::PlayerEvent

namespace tide::RefreshUIEvent {

/// Has the home window rearrange its bottom buttons around the banner.
struct RefreshBottomBtns {
    bool isShowBanner = false;
};

}  // namespace tide::RefreshUIEvent
