/*
 * Spends, recovers and refills the player's energy, with the saved state in the DataEnergy record.
 * Costs, gifts, videos and timed recovery meet in ChangeEnergy, which sets the amount, then the
 * recovery stamp, and then announces the change. OnCreate catches up on time that passed before
 * the manager existed, and OnUpdate repeats the same two checks at intervals of just over a
 * second.
 */
#include "data/energy/energy_manager.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/energy/data_energy.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/core/maths.h"
#include "framework/events/event_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "platform/clock.h"
#include "publisher/notification_manager.h"
#include "publisher/sdk/sdk_manager.h"

namespace tide {
namespace {

constexpr double kTickSeconds = 1;

DataEnergy& Record() {
    return *GetData<DataEnergy>();
}

/// Wide, so that a stamp and a span never overflow.
std::int64_t Now() {
    return TimeUtil::GetNowUnixTimeSeconds();
}

// Goes negative once the moment has passed.
int SecondsUntil(int stamp, std::int64_t span) {
    return ToInt(static_cast<double>(stamp + span - Now()));
}

}  // namespace

void EnergyManager::OnCreate(const std::any&) {
    CheckRecoverEnergy();
    CheckResetVideoCount();
}

void EnergyManager::OnUpdate() {
    if (Clock::GameTime() - m_lastTick <= kTickSeconds) return;
    m_lastTick = Clock::GameTime();
    CheckRecoverEnergy();
    CheckResetVideoCount();
}

int EnergyManager::GetEnergy() const {
    return Record().Energy;
}

bool EnergyManager::IsEnergyFull() const {
    return GetEnergy() >= Constants().MaxChance;
}

int EnergyManager::GetEnergyCD() const {
    return Constants().RestoreTime;
}

int EnergyManager::GetNextRecoverEnergySeconds() const {
    return IsEnergyFull() ? 0 : std::max(SecondsUntil(Record().BeginRecoverTime, GetEnergyCD()), 0);
}

// Counts whole periods from the start of the present one. With a period of 300, 3 points missing
// and a start 100 seconds ago, it gives 300 * 3 - 100 = 800.
int EnergyManager::GetEnergyFullNeedSecondes() const {
    const int begin = Record().BeginRecoverTime;
    GameLog::Log(std::to_string(begin));
    if (begin == DataEnergy::kNoTime || IsEnergyFull()) return 0;
    return SecondsUntil(begin, std::int64_t{GetEnergyCD()} * (Constants().MaxChance - GetEnergy()));
}

bool EnergyManager::CostEnergy(int energy) {
    if (GetEnergy() < energy) return false;
    // Only the cost that leaves the full state starts the clock. It is set before listeners hear of the change.
    ChangeEnergy(-energy, IsEnergyFull());
    return true;
}

void EnergyManager::AddEnergy(int energy, bool updateRecoverTime, std::string_view, std::string_view) {
    ChangeEnergy(energy, updateRecoverTime);
}

int EnergyManager::GetEnergiesPerVideo() const {
    return Constants().AdChance;
}

// Zero or less means that a video may be watched. Without a stamp, kNoTime lies so far back that
// no wait results.
int EnergyManager::GetNextVideoSeconds() const {
    return SecondsUntil(Record().WatchVideoTime, Constants().AdChanceCD);
}

int EnergyManager::GetLeftVideoCount() const {
    return std::max(0, Constants().AdChanceLimit - Record().WatchedVideoCount);
}

// During the wait, or with no videos left, it returns without calling the callback. Otherwise the
// reward is booked first, so the callback already sees the new energy.
void EnergyManager::WatchVideoToGainEnergy(Callback<bool> callback, std::string_view description) {
    if (GetNextVideoSeconds() > 0 || GetLeftVideoCount() <= 0) return;
    const auto onEnd = [this, callback](bool rewarded) {
        if (rewarded) OnVideoRewarded();
        callback(rewarded);
    };
    SDKManager::Instance()->PlayAd(Bind(this, onEnd), description);
}

void EnergyManager::ChangeEnergy(int change, bool restartClock) {
    DataEnergy& record = Record();
    record.SetEnergy(ToInt(static_cast<double>(record.Energy) + change));
    // Tested after the new amount is stored. A cost from 7 to 6 with a maximum of 5 therefore
    // still ends here, without a clock, even though restartClock is true.
    if (IsEnergyFull()) {
        record.SetEnergyBeginRecoverTime(DataEnergy::kNoTime);
    } else if (restartClock) {
        record.SetEnergyBeginRecoverTime(TimeUtil::GetNowUnixTimeSeconds());
    }
    SendMessage(PlayerEvent::EnergyChange{});
    NotificationManager::Update(EPushWay::TILI);
}

void EnergyManager::OnVideoRewarded() {
    // Passing false keeps a running recovery period going, unless the video fills the energy.
    ChangeEnergy(GetEnergiesPerVideo(), false);
    Record().SetWatchVideoTime(TimeUtil::GetNowUnixTimeSeconds());
    Record().SetWatchedVideoCount(Record().WatchedVideoCount + 1);
}

void EnergyManager::CheckRecoverEnergy() {
    const int period = GetEnergyCD();
    // The zero check also guards the division below.
    if (Record().BeginRecoverTime == DataEnergy::kNoTime || IsEnergyFull() || period == 0) return;
    const std::int64_t elapsed = Now() - Record().BeginRecoverTime;
    if (elapsed <= period) return;
    // For 700 seconds at a period of 300 this gives 2 points, or fewer if less is missing, so
    // recovery never passes the maximum. The next period then counts from now.
    const std::int64_t points = std::min<std::int64_t>(elapsed / period, Constants().MaxChance - GetEnergy());
    if (points >= 1) ChangeEnergy(static_cast<int>(points), true);
}

void EnergyManager::CheckResetVideoCount() {
    DataEnergy& record = Record();
    // Whole dates are compared, so that a clock set back over New Year refills nothing.
    if (record.WatchVideoTime == DataEnergy::kNoTime ||
        TimeUtil::UnixTimeBase().AddSeconds(record.WatchVideoTime).Date() < DateTime::Now().Date()) {
        // The stamp stays, so this repeats on later checks until another video is watched. The
        // setter does not mark the record dirty, so the repetition requests no save.
        record.SetWatchedVideoCount(0);
    }
}

}  // namespace tide
