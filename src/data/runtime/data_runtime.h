#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "engine/core/callback.h"
#include "framework/time/timer.h"
#include "platform/date_time.h"

namespace tide {

class ServerTime;
class WebPost;
struct CfgAgreementContentTable;
struct CfgLevelTable;
struct CfgObjectdesTable;
struct LotteryMsg;

/// The one record that is never saved. It holds what lasts for a run only: the clocks that announce a new day, the
/// level being played, lookup maps over the tables, ad pacing, and the components that talk to the web services. It is
/// created before every other record.
class DataRuntime final : public DataBase {
public:
    std::string_view GetStorageKey() const override { return {}; }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The minimum date while there is no server time.
    DateTime GetServerTimeNow() const;
    /// Unix seconds; -1 without the server clock.
    std::int64_t GetServerTimestamp() const;
    /// Posts a phone number for the crab event's prize draw.
    void UploadPhone(const std::string& phone, Callback<const LotteryMsg&> callback = {});

    /// These two give null when there is no such row.
    const CfgObjectdesTable* GetObjectDes(int objId) const;
    const CfgAgreementContentTable* GetAgreementTable(std::string_view channel) const;
    /// The object that stands for a goods group, which is its first; 0 for an unknown group.
    int GetFirstObjectId(int groupId) const;
    /// The level at that position among all levels, or -1.
    int GetLevelIdByIndex(int index) const;
    /// Whether the current level has been passed before.
    bool IsPassLevel() const;

    bool IsCanPlayInterstitialAd() const;
    void RefreshAdWatchingTime() { LastWatchingAdTime = DateTime::Now(); }
    bool IsCanRefreshAdAbTest() const;
    void RefreshAdAbTestTime() { LastAbTestAdTime = DateTime::Now(); }

    /// The level being entered or played.
    const CfgLevelTable* CurrLevelTable = nullptr;
    // Counted within the current level.
    int QTEAreaTapFailTimesEachBattle = 0;
    int SceneChangedTimes = 0;
    int AdTimesInGameWorld = 0;

    /// Goods group to its objects, in table order.
    std::map<int, std::vector<int>> GroupObjectDic;
    std::map<int, const CfgObjectdesTable*> ObjectDesDic;
    /// By distribution channel.
    std::map<std::string, const CfgAgreementContentTable*, std::less<>> AgreementDIc;
    /// Position among all levels to level id.
    std::map<int, int> LevelOrder;

    /// When the present game day began.
    DateTime LastRefreshTime = DateTime::UnixEpoch();
    /// The midnight of the last change of calendar day. Every start counts as such a change.
    DateTime LastDayRefreshTime = DateTime::UnixEpoch();
    DateTime LastWatchingAdTime = DateTime::UnixEpoch();
    DateTime LastAbTestAdTime = DateTime::UnixEpoch();

    /// Also for the daily counters that `TimeUtil` checks.
    void SetLastRefreshTime(DateTime time);

    /// For developers: rewarded videos count as watched without playing.
    bool isSkipAd = false;
    Ref<ServerTime> serverTime;

private:
    void CreateWebComponents();
    void MapObjects();
    void CheckNewDay();
    void CheckCalendarDay();

    Timer m_timer = Timer::CreatePepeatTimer(0, 1);
    Ref<WebPost> m_webPost;
};

}  // namespace tide
