/*
 * Plays through spending, timed recovery, gifts and rewarded videos with small constants and a
 * clock moved by hand. StepSeconds passes time within a run and RestartRules passes it between
 * runs, which shows what the saved energy record must carry over.
 */
#include <gtest/gtest.h>

#include "data/energy/energy_manager.h"
#include "data/player_event.h"
#include "platform/slot.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "support/videos.h"

namespace tide {
namespace {

constexpr std::string_view kVideo = "激励视频|外围体力购买|物品购买|0|外围体力购买";

// At most 10 energy, one point back per 100 seconds; a video gives 4, with 60 seconds between
// videos and 2 a day.
void SmallNumbers() {
    SetConstants("MaxChance,10\nRestoreTime,100\nAdChance,4\nAdChanceCD,60\nAdChanceLimit,2");
}

EnergyManager& Energy() {
    return *EnergyManager::Instance();
}

/// Asks for the video, watches it if one starts, and tells whether it was rewarded.
bool TryVideo() {
    // Stays false when no video starts, so a refusal and a video without reward look the same to
    // the caller.
    bool rewarded = false;
    Energy().WatchVideoToGainEnergy([&](bool watched) { rewarded = watched; }, kVideo);
    StepSeconds(0.5);
    if (IsVideoPlaying()) WatchVideo();
    return rewarded;
}

TEST(Energy, ACostIsAllOrNothingAndOnlyTheFirstStartsTheClock) {
    StartRules(SmallNumbers);
    const Heard<PlayerEvent::EnergyChange> changes;
    EXPECT_FALSE(Energy().CostEnergy(11));
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(Energy().GetEnergyFullNeedSecondes(), 0);

    EXPECT_TRUE(Energy().CostEnergy(3));
    StepSeconds(40);
    EXPECT_TRUE(Energy().CostEnergy(1));
    // The second cost leaves the clock running: 100 - 40 = 60 seconds. Four points are missing, so
    // full takes 60 + 3 * 100 = 360.
    EXPECT_NEAR(Energy().GetNextRecoverEnergySeconds(), 60, 1);
    EXPECT_NEAR(Energy().GetEnergyFullNeedSecondes(), 360, 1);

    // Passes the 60 seconds left, so 6 becomes 7; that recovery is the third change.
    StepSeconds(63);
    EXPECT_EQ(Energy().GetEnergy(), 7);
    EXPECT_EQ(changes.Count(), 3);
}

TEST(Energy, ComesBackWhileTheGameIsClosed) {
    // Each case starts with 4 of 10 left. Exactly 100 seconds give no point yet, 101 give one.
    // After 290 seconds two points are back and the next needs a full 100, so the spare 90 are
    // dropped. A clock set back by 50 seconds lengthens the wait to 150.
    const struct {
        int secondsAway;
        int energy;
        int secondsToNext;
    } cases[] = {{30, 4, 70}, {100, 4, 0}, {101, 5, 100}, {290, 6, 100}, {86'400 * 400, 10, 0}, {-50, 4, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        ClearSlots();
        StartRules(SmallNumbers);
        Energy().CostEnergy(6);
        RestartRules(TimeSpan::FromSeconds(c.secondsAway), SmallNumbers);
        EXPECT_EQ(Energy().GetEnergy(), c.energy);
        EXPECT_NEAR(Energy().GetNextRecoverEnergySeconds(), c.secondsToNext, 1);
    }
}

TEST(Energy, AGiftMayPassTheMaximumAndRecoveryWaitsUntilItIsSpent) {
    StartRules(SmallNumbers);
    Energy().CostEnergy(1);
    Energy().AddEnergy(5, false);
    Energy().CostEnergy(2);
    RestartRules(TimeSpan::FromDays(1), SmallNumbers);
    // 10 - 1 + 5 - 2 = 12; the day away neither adds to it nor cuts it to 10.
    EXPECT_EQ(Energy().GetEnergy(), 12);
    Energy().CostEnergy(3);
    // At 9 the energy is below the maximum again, and the wait starts at its full length.
    EXPECT_EQ(Energy().GetNextRecoverEnergySeconds(), 100);
}

TEST(Energy, VideosKeepTheirCoolDownAndDailyLimitOverRestarts) {
    StartRules(SmallNumbers);
    StepSeconds(2);
    EXPECT_TRUE(TryVideo());
    // Refused by the cool-down, so the energy is 10 + 4.
    EXPECT_FALSE(TryVideo());
    EXPECT_EQ(Energy().GetEnergy(), 14);

    // The first start is past the cool-down and uses the day's second video, the next meets the
    // daily limit, and the last falls on a new day.
    const struct {
        TimeSpan away;
        bool rewarded;
    } starts[] = {{TimeSpan::FromSeconds(61), true}, {TimeSpan::FromSeconds(61), false}, {TimeSpan::FromDays(1), true}};
    for (const auto& start : starts) {
        RestartRules(start.away, SmallNumbers);
        StepSeconds(2);
        EXPECT_EQ(TryVideo(), start.rewarded);
    }
    // A clock set far back does not clear the count: one of the two videos stays used.
    RestartRules(TimeSpan::FromDays(-200), SmallNumbers);
    EXPECT_EQ(Energy().GetLeftVideoCount(), 1);
}

}  // namespace

}  // namespace tide
