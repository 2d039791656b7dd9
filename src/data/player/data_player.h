#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "data/unlocks/unlock_type.h"
#include "engine/core/maths.h"
#include "platform/date_time.h"
#include "platform/ordered_map.h"

namespace tide {

struct CfgOnlinegiftTable;

/// The saved record of the player as a whole: currencies, experience, items, the place in the task chain, and the small
/// counters and flags that home features, events and ad pacing keep across runs. It is written at least every 5 s.
class DataPlayer final : public DataBase {
public:
    enum class EOnlineRewardState { Lock, Wait, CanClaim, Over };

    /// The `FirstStorageVersion` of a save that had experience before it had a stamp.
    static constexpr int kUnstampedVersion = 10112;
    /// What the next level needs when there is none.
    static constexpr int kTopLevelNeed = -1;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_PLAYER"; }
    void OnCreate() override;
    void OnUpdate() override;

    // Currencies and experience. The reasons go to analytics. A spend that fails changes and sends nothing.

    void AddCoins(std::int64_t coins, std::string_view reason, std::string_view subReason = {});
    bool CostCoin(std::int64_t coins, std::string_view reason, std::string_view subReason = {});
    void AddDiamond(std::int64_t diamond, std::string_view reason, std::string_view subReason = {});
    bool CostDiamond(std::int64_t diamond, std::string_view reason, std::string_view subReason = {});
    void AddExp(int exp, std::string_view reason = {}, std::string_view subReason = {});

    Vec3 GetPlayerLevelData() const { return LevelData; }
    /// The player's level.
    int GetMainCityLevel() const;

    // Items.

    void AddItem(int id, int num);
    bool CostItem(int id, int num);
    int GetItem(int id) const { return ItemDict.GetOr(id); }
    /// Makes the count 1, with no message and no dirty mark.
    void SetItemNum(int id) { ItemDict[id] = 1; }
    /// The worker experience that all owned experience items would give.
    int GetTotalItemExp() const;

    // Counters of the server's calendar day.

    /// The server's time; the minimum date while there is none.
    DateTime GetTime() const;
    void AddRandomTreasureTimes();
    /// Random treasures that may still be opened today.
    int GetTodayLeftTimes();
    bool IsFirstSignInToday() const;
    void RefreshSignInTime();
    bool IsFirstLoginInGame() const;
    void RefreshLoginInGameTime();
    /// For the developer panel: makes the next login the day's first.
    void IDFATest();

    // Online gifts.

    EOnlineRewardState GetCurOnlineRewardState() const;
    /// Seconds; negative once the gift is due.
    float GetCurOnlineRewardLeftTime() const;
    /// The next gift; null after the last.
    const CfgOnlinegiftTable* GetCurOnlineReward() const;
    const CfgOnlinegiftTable* GetMaxOnlineReward() const;
    const CfgOnlinegiftTable* GetOnlineGiftTable(int id) const;
    std::vector<const CfgOnlinegiftTable*> GetAllOnlineGifts() const;
    void AddOnlineRewardTimes();
    void ClearOnlineRewardData();
    void ClearOnlineRewardTime();

    // Rewarded videos.

    int GetRewardAdWatchingTimes() const { return WatchingRewardAdTimes; }
    /// The multiplier of one of today's diamond videos, counted from 0.
    int GetRewardAdDiamondCtrValue(int times);
    void CalculateDiamondCtrValues();
    void refreshLastBuyTime();

    // What the player has been shown.

    void ScanObjDes(int id);
    bool HasScanObjDes(int id) const;
    void SetShowedAnnoucement(int id);
    void ClearNotice();
    void AddFunctionUnlockRecord(UnlockType type);
    bool IsFunctionUnlockHintNeeded(UnlockType type) const;

    // The reward for sharing the advertising id.

    void SetIDFAReward(int state);
    void ClearIDFA() { SetIDFAReward(0); }
    bool GetIDFAReward() const { return isIDFARewarded > 0; }

    // The fox event.

    void SetSubmittedInformation(std::string name, std::string phoneNumber);
    void SetGetSpecialWorkerInformation(bool isHave);
    bool IsHaveGotSpecialWorker() const { return IsHaveSpecialWorker; }
    void SetActivityHaveOpenedState(bool value);
    bool GetActivityHaveOpenedState() const { return IsSpringActivityHaveOpened; }
    void SetAfterActivityOverSigned(bool value);
    bool GetAfterActivityOverSigned() const;
    void AddNoGetActivityReward(int id);
    void ClearNoGetActivityReward(int id);
    void ClearAllNoGetActivityReward();
    const std::vector<int>& GetNoGetActivityRewards() const { return NoGetSpringActivityRewards; }

    std::int64_t Coins = 0;
    /// All experience ever gained.
    std::int64_t Exp = 0;
    std::int64_t Diamond = 0;
    /// 0 in the first run; see `OnRead`.
    int FirstStorageVersion = 0;
    /// Item id to count.
    OrderedMap<int, int> ItemDict;
    /// 0 until the task chain is entered.
    int TaskId = 0;
    int TaskProgress = 0;
    std::vector<int> ScanObjDesIds;
    /// Coin purchases by video that are left today, for unlocking the next chapter.
    int unlockChapterADLastTimes = -1;
    /// Stamps of the last such purchase, and the latest there has ever been.
    int unlockChapterADStartTime = 0;
    int LastBuyTime = 0;
    int maxLastBuyTime = 0;
    /// 1 once the hint on leaving a level without power was shown.
    int noPowerExitTips = 0;
    int isIDFARewarded = 0;
    DateTime lastRandomTreasureDay;
    int randomTreasureTimes = 0;
    /// Online gifts claimed, and the seconds played since the last.
    int _curClaimNum = 0;
    float _addUpTime = 0;
    /// `UnlockType` to 1, once its popup was shown.
    OrderedMap<int, int> FunctionUnlockRecord;
    /// Fox task id to progress.
    OrderedMap<int, int> SpringActivityTaskInfo;
    DateTime LastSignInTime;
    std::string SubmittedPlayerName;
    std::string SubmittedPlayerPhoneNumber;
    bool IsHaveSpecialWorker = false;
    bool IsSpringActivityHaveOpened = false;
    /// Fox tasks that are finished but not claimed.
    std::vector<int> NoGetSpringActivityRewards;
    bool IsSpringAfterActivityOverSigned = false;
    int LastRefreshActivityTime = 0;
    /// The fox tasks still need their daily refresh.
    bool IsNeedRefresh = false;
    DateTime LastFirstLoginInGameTime;
    int WatchingRewardAdTimes = 0;
    std::vector<int> WatchingAdDiamondValue;
    std::vector<int> showedAnnoucementId;

    /// Not saved: the level, the experience within it, and what the next level needs.
    Vec3 LevelData{1, 0, 0};

private:
    void Members(SavedMembers& saved) override;
    void OnFresh() override;
    void OnRead() override;

    void InitTimes();
    void OnNewDay();
    void ResetWatchingRewardAdTimes();
    void CountWatchedRewardAd();
    void RefreshLevelData();
    /// Starts the count of random treasures again if the server's date has moved on.
    void RollRandomTreasureDay();

    double _lastSaveTime = 0;
};

}  // namespace tide
