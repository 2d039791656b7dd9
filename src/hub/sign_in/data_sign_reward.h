#pragma once

#include <string_view>
#include <vector>

#include "data/config/reward.h"
#include "data/save/data_base.h"
#include "platform/date_time.h"

namespace tide {

struct CfgSigninTable;

/// The saved place in the sign-in calendar. Each date of the server's clock offers the calendar's next day, however
/// many dates were missed, and each day can be claimed twice.
class DataSignReward final : public DataBase {
public:
    enum class ESignState {
        /// There is no server time, or it lies before the last claim.
        None_Error,
        NotYet,
        Signed_CanRewardAgain,
        /// Nothing more today, or the calendar is complete.
        Signed_Enough,
    };

    /// Sent after each claim.
    struct SignEvent {
        /// The claims made by this sign-in, and by all of today's.
        int times = 0;
        int timesDaily = 0;
    };

    /// Claims per day.
    static constexpr int MaxSignRewardTime = 2;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_SIGN"; }

    /// Logs an error whenever it gives `None_Error`.
    ESignState GetSignState() const;
    int GetSignTimes() const { return signTimes; }
    /// The calendar's last day.
    int GetMaxSignTimes() const;
    /// Null when there is no such day.
    const CfgSigninTable* GetSignTable(int times) const;

    /// Claims today's day once or twice. Gives its rewards, each once, or none when nothing was claimed.
    std::vector<Reward> SignIn(int rewardTimes);
    void Clear();

    /// The days claimed so far, which is also the id of the last.
    int signTimes = 0;
    /// The claims made on the date of `lastSignTime`.
    int signTimesInToday = 0;
    /// Server time of the last day's first claim.
    DateTime lastSignTime;

private:
    void Members(SavedMembers& saved) override;
};

}  // namespace tide
