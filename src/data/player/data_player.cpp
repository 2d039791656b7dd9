/*
 * Keeps the player's currencies, experience, items and daily counters, and announces changes of
 * the first three. A currency change alters the balance first, then sends messages to the rest of
 * the game, reports to analytics and marks the record dirty. The level is not saved but derived
 * from total experience, on creation and after each gain. Daily counters follow two clocks: some
 * are reset by day events and saved Unix stamps, others by comparing the server's date when they
 * are used. Played time grows in every frame and decides when the next online gift is due.
 */
#include "data/player/data_player.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/tasks/task_event.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/parse.h"
#include "platform/random.h"
#include "platform/system.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/global_config.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// The time played towards the online gift changes in every frame, and is saved this often.
constexpr double kSaveIntervalSeconds = 5;

/// "1.2.3" gives 10203.
int VersionStamp(std::string_view version) {
    // A part that is no number counts as 0, and fewer than three parts give 0 in all. The last two
    // parts have two digits of room each: "1.12.3" gives 11203.
    const auto parts = Split(version, '.');
    if (parts.size() < 3) return 0;
    const auto number = [&](int index) { return ParseNumber<int>(parts[index]).value_or(0); };
    return number(0) * 10000 + number(1) * 100 + number(2);
}

void ReportMoneyFlow(int moneyType, std::int64_t change, std::int64_t balance, std::string_view reason,
                     std::string_view subReason) {
    MarlowSdkUtilsReporterCommon::marlow_game_moneyflow(moneyType, change >= 0 ? 1 : 0, change, balance, reason,
                                                        subReason);
}

int LevelUpNeed(int level) {
    return CfgPlayerlevel::Has(level) ? UITools::getPlayerLevelUpNeedExp(level) : DataPlayer::kTopLevelNeed;
}

}  // namespace

TIDE_RECORD(DataPlayer, DataManager::kPlayerPlace);

void DataPlayer::Members(SavedMembers& saved) {
    // The strings are the names in the save, apart from the C++ names: changing one leaves the
    // value in older saves unread.
    saved("Coins", Coins);
    saved("Exp", Exp);
    saved("Diamond", Diamond);
    saved("FirstStorageVersion", FirstStorageVersion);
    saved("ItemDict", ItemDict);
    saved("TaskId", TaskId);
    saved("TaskProgress", TaskProgress);
    saved("ScanObjDesIds", ScanObjDesIds);
    saved("unlockChapterADLastTimes", unlockChapterADLastTimes);
    saved("unlockChapterADStartTime", unlockChapterADStartTime);
    saved("LastBuyTime", LastBuyTime);
    saved("maxLastBuyTime", maxLastBuyTime);
    saved("noPowerExitTips", noPowerExitTips);
    saved("isIDFARewarded", isIDFARewarded);
    saved("lastRandomTreasureDay", lastRandomTreasureDay);
    saved("randomTreasureTimes", randomTreasureTimes);
    saved("_curClaimNum", _curClaimNum);
    saved("_addUpTime", _addUpTime);
    saved("FunctionUnlockRecord", FunctionUnlockRecord);
    saved("SpringActivityTaskInfo", SpringActivityTaskInfo);
    saved("LastSignInTime", LastSignInTime);
    saved("SubmittedPlayerName", SubmittedPlayerName);
    saved("SubmittedPlayerPhoneNumber", SubmittedPlayerPhoneNumber);
    saved("IsHaveSpecialWorker", IsHaveSpecialWorker);
    saved("IsSpringActivityHaveOpened", IsSpringActivityHaveOpened);
    saved("NoGetSpringActivityRewards", NoGetSpringActivityRewards);
    saved("IsSpringAfterActivityOverSigned", IsSpringAfterActivityOverSigned);
    saved("LastRefreshActivityTime", LastRefreshActivityTime);
    saved("IsNeedRefresh", IsNeedRefresh);
    saved("LastFirstLoginInGameTime", LastFirstLoginInGameTime);
    saved("WatchingRewardAdTimes", WatchingRewardAdTimes);
    saved("WatchingAdDiamondValue", WatchingAdDiamondValue);
    // The same date goes out under a second key that differs only in its capital; reading takes
    // the key above.
    saved.WriteOnly("LastRandomTreasureDay", lastRandomTreasureDay);
    saved("showedAnnoucementId", showedAnnoucementId);
}

void DataPlayer::OnFresh() {
    Coins = Constants().InitialCoin;
}

void DataPlayer::OnRead() {
    // Experience without a stamp shows a save older than the stamps, so it gets the fixed marker.
    // A new player has neither and goes on to the running version's stamp.
    if (Exp > 0 && FirstStorageVersion == 0) {
        FirstStorageVersion = kUnstampedVersion;
        return;
    }
    FirstStorageVersion = VersionStamp(System::Version());
    GameLog::Log(fmt::format("玩家游戏版本    {}", FirstStorageVersion));
}

void DataPlayer::OnCreate() {
    Events().AddListener<PlayerEvent::NewDay>(this, &DataPlayer::OnNewDay);
    Events().AddListener<PlayerEvent::NewDayRefreshWatchingRewardAdTimes>(this,
                                                                          &DataPlayer::ResetWatchingRewardAdTimes);
    Events().AddListener<PlayerEvent::AddWatchingRewardAdTimes>(this, &DataPlayer::CountWatchedRewardAd);
    // A negative count means that none was ever set. A saved 0 is a real count, all used up, and
    // must not be refilled here.
    if (unlockChapterADLastTimes < 0) unlockChapterADLastTimes = Constants().BuyCoinLimit;
    InitTimes();
    // `LevelData` is not saved and would otherwise stay at level 1 until the next experience gain.
    RefreshLevelData();
}

void DataPlayer::OnUpdate() {
    DataBase::OnUpdate();
    _addUpTime += Clock::Delta();
    // The played time changes in every frame, and marking the record dirty as often would ask for
    // a save each time.
    if (Clock::GameTime() - _lastSaveTime > kSaveIntervalSeconds) {
        _lastSaveTime = Clock::GameTime();
        SetDirty();
    }
}

// Currencies and experience.

void DataPlayer::AddCoins(std::int64_t coins, std::string_view reason, std::string_view subReason) {
    // The balance changes before the messages go out, so that listeners who read `Coins` see the
    // new amount.
    Coins += coins;
    SendMessage(PlayerEvent::CoinChange{.ChangedCoins = coins});
    GameLog::Log(fmt::format("DataPlayer: AddedCoins={}, Coins={}", coins, Coins));
    SendMessage(TaskEvent::MakeMoney{.moneyNum = ToInt(coins)});
    ReportMoneyFlow(ItemId::COIN, coins, Coins, reason, subReason);
    SetDirty();
}

bool DataPlayer::CostCoin(std::int64_t coins, std::string_view reason, std::string_view subReason) {
    // Tested before anything changes, so a refusal leaves the balance and the listeners alone. An
    // exact match is enough and leaves 0.
    if (Coins < coins) return false;
    Coins -= coins;
    // Spends are announced as negative changes, and unlike gains they send no `MakeMoney`.
    SendMessage(PlayerEvent::CoinChange{.ChangedCoins = -coins});
    GameLog::Log(fmt::format("DataPlayer: CostCoins={}, Coins={}", coins, Coins));
    SetDirty();
    ReportMoneyFlow(ItemId::COIN, -coins, Coins, reason, subReason);
    return true;
}

void DataPlayer::AddDiamond(std::int64_t diamond, std::string_view reason, std::string_view subReason) {
    Diamond += diamond;
    SendMessage(PlayerEvent::DiamondChange{.ChangedDiamond = diamond});
    SendMessage(TaskEvent::ObtainDiamond{.diamondNum = ToInt(diamond)});
    ReportMoneyFlow(ItemId::DIAMOND, diamond, Diamond, reason, subReason);
    SetDirty();
}

bool DataPlayer::CostDiamond(std::int64_t diamond, std::string_view reason, std::string_view subReason) {
    if (Diamond < diamond) return false;
    Diamond -= diamond;
    SendMessage(PlayerEvent::DiamondChange{.ChangedDiamond = -diamond});
    ReportMoneyFlow(ItemId::DIAMOND, -diamond, Diamond, reason, subReason);
    SetDirty();
    return true;
}

void DataPlayer::AddExp(int exp, std::string_view, std::string_view) {
    Exp += exp;
    // The level is worked out before `ExpChange` is sent, since the message carries it.
    RefreshLevelData();
    SendMessage(PlayerEvent::ExpChange{.LevelData = LevelData});
    SendMessage(TaskEvent::UpgradeExpGrade{});
    GameLog::Log(fmt::format("DataPlayer: AddExp={}, Exp={}", exp, Exp));
    SetDirty();
}

int DataPlayer::GetMainCityLevel() const {
    return ToInt(LevelData.x);
}

// Walks up from level 1, paying each level's need out of the total. With needs of 100 and 200 and
// 250 experience, level 1 takes 100, the 150 left do not cover 200, and the result is level 2 with
// 150 of 200.
void DataPlayer::RefreshLevelData() {
    int level = 1;
    std::int64_t remaining = Exp;
    int need = LevelUpNeed(level);
    // The top level's marker is -1, which any remainder would cover, so without the first test the
    // climb would never end.
    while (need != kTopLevelNeed && remaining >= need) {
        remaining -= need;
        need = LevelUpNeed(++level);
    }
    LevelData = Vec3(level, remaining, need);
}

// Items.

void DataPlayer::AddItem(int id, int num) {
    ItemDict[id] += num;
    SendMessage(PlayerEvent::ItemChange{.itemID = id, .itemNum = num});
    SetDirty();
}

bool DataPlayer::CostItem(int id, int num) {
    // Null when the item was never added, which fails like too small a count. An entry spent down
    // to 0 stays in the map.
    int* count = ItemDict.TryGet(id);
    if (!count || *count < num) return false;
    *count -= num;
    SendMessage(PlayerEvent::ItemChange{.itemID = id, .itemNum = num});
    SetDirty();
    return true;
}

int DataPlayer::GetTotalItemExp() const {
    // 64 bits are needed on the way: 50,000 items of 50,000 each make 2.5 billion, more than an
    // `int` holds.
    std::int64_t total = 0;
    for (const int id : {ItemId::WorkerEXP1, ItemId::WorkerEXP2, ItemId::WorkerEXP3})
        total += std::int64_t{GetItem(id)} * CfgItem::Get(id).UseNum;
    return ToInt(total);
}

// Days.

void DataPlayer::InitTimes() {
    // A record without a stamp starts from now; the day check below then finds no change and asks
    // for no refresh.
    if (LastRefreshActivityTime == 0) LastRefreshActivityTime = TimeUtil::GetNowUnixTimeSeconds();
    // The latest purchase counts too, so that buying with the clock set back earns no refill.
    if (TimeUtil::IsCrossDaysBytimeSeconds(LastBuyTime) && TimeUtil::IsCrossDaysBytimeSeconds(maxLastBuyTime)) {
        unlockChapterADLastTimes = Constants().BuyCoinLimit;
        SetDirty();
        SendMessage(PlayerEvent::AndroidUnlockNextChapter{});
    }
    if (TimeUtil::IsCrossDaysBytimeSeconds(LastRefreshActivityTime)) {
        LastRefreshActivityTime = TimeUtil::GetNowUnixTimeSeconds();
        // Only a mark for later; `OnNewDay` does the refresh itself and takes the mark back.
        IsNeedRefresh = true;
        SetDirty();
    }
}

void DataPlayer::OnNewDay() {
    GameLog::Log("Refresh1 新的一天");
    InitTimes();
    CalculateDiamondCtrValues();

    GameLog::Log("Refresh1 刷新国庆活动");
    LastRefreshActivityTime = TimeUtil::GetNowUnixTimeSeconds();
    // `InitTimes` may just have raised this; the reset below does the work at once, so nothing is
    // left for later.
    IsNeedRefresh = false;
    SetDirty();
    FoxActivityManager::Instance()->ResetTaskProgress(true);
}

DateTime DataPlayer::GetTime() const {
    return GetData<DataRuntime>()->GetServerTimeNow();
}

void DataPlayer::AddRandomTreasureTimes() {
    // Rolled first, or the day's first treasure would be added to yesterday's count and lost at
    // the next roll.
    RollRandomTreasureDay();
    ++randomTreasureTimes;
    SetDirty();
}

int DataPlayer::GetTodayLeftTimes() {
    // The count may still be yesterday's. With a limit of 5 and 2 opened today, 3 are left.
    RollRandomTreasureDay();
    return Constants().Giftlimit - randomTreasureTimes;
}

void DataPlayer::RollRandomTreasureDay() {
    // Only a later date is new: neither a clock set back nor the minimum date, which stands in during each fetch.
    const DateTime now = GetTime();
    if (now.Date() <= lastRandomTreasureDay.Date()) return;
    lastRandomTreasureDay = now;
    randomTreasureTimes = 0;
    SetDirty();
}

bool DataPlayer::IsFirstSignInToday() const {
    // While there is no server time, `GetTime` gives the minimum date; no stored date is earlier,
    // so the answer is false.
    return LastSignInTime.Date() < GetTime().Date();
}

void DataPlayer::RefreshSignInTime() {
    LastSignInTime = GetTime();
    IsSpringActivityHaveOpened = false;
    SetDirty();
}

bool DataPlayer::IsFirstLoginInGame() const {
    return LastFirstLoginInGameTime.Date() < GetTime().Date();
}

void DataPlayer::RefreshLoginInGameTime() {
    LastFirstLoginInGameTime = GetTime();
    SetDirty();
}

void DataPlayer::IDFATest() {
    // The minimum date lies before any real day, so `IsFirstLoginInGame` gives true as soon as the
    // server's time is known.
    LastFirstLoginInGameTime = DateTime::Min();
    GlobalConfig::IsFirstLoginIn = false;
    GameLog::Log(LastFirstLoginInGameTime.ToText());
    SetDirty();
}

// Online gifts.

DataPlayer::EOnlineRewardState DataPlayer::GetCurOnlineRewardState() const {
    // The order matters: a locked feature hides every other state, and the null after the last
    // gift must be caught before its time is read.
    if (!UITools::GetCanShow(UnlockType::OnlineReward)) return EOnlineRewardState::Lock;
    const CfgOnlinegiftTable* gift = GetCurOnlineReward();
    if (!gift) return EOnlineRewardState::Over;
    return _addUpTime < static_cast<float>(gift->OnlineTime) ? EOnlineRewardState::Wait : EOnlineRewardState::CanClaim;
}

float DataPlayer::GetCurOnlineRewardLeftTime() const {
    const CfgOnlinegiftTable* gift = GetCurOnlineReward();
    return gift ? static_cast<float>(gift->OnlineTime) - _addUpTime : 0;
}

const CfgOnlinegiftTable* DataPlayer::GetCurOnlineReward() const {
    // Gift ids must count up from 1 without gaps: after 2 claims the next is gift 3, and a missing
    // id means that all are claimed.
    return GetOnlineGiftTable(_curClaimNum + 1);
}

const CfgOnlinegiftTable* DataPlayer::GetMaxOnlineReward() const {
    return CfgOnlinegift::Rows().empty() ? nullptr : &CfgOnlinegift::Rows().back();
}

const CfgOnlinegiftTable* DataPlayer::GetOnlineGiftTable(int id) const {
    return CfgOnlinegift::TryFind(id);
}

std::vector<const CfgOnlinegiftTable*> DataPlayer::GetAllOnlineGifts() const {
    std::vector<const CfgOnlinegiftTable*> gifts;
    for (const CfgOnlinegiftTable& gift : CfgOnlinegift::Rows()) gifts.push_back(&gift);
    return gifts;
}

void DataPlayer::AddOnlineRewardTimes() {
    ++_curClaimNum;
    // The next gift's wait starts from 0; time played beyond what the claimed gift needed is
    // dropped.
    ClearOnlineRewardTime();
    SendMessage(PlayerEvent::OnlineRewardClaim{});
}

void DataPlayer::ClearOnlineRewardData() {
    _curClaimNum = 0;
    ClearOnlineRewardTime();
}

void DataPlayer::ClearOnlineRewardTime() {
    _addUpTime = 0;
    SetDirty();
}

// Rewarded videos.

void DataPlayer::ResetWatchingRewardAdTimes() {
    GameLog::Log("24点刷新观看激励广告次数");
    WatchingRewardAdTimes = 0;
    SetDirty();
}

void DataPlayer::CountWatchedRewardAd() {
    ++WatchingRewardAdTimes;
    GameLog::Log(fmt::format("DataPlayer 观看激励广告次数=  {}", WatchingRewardAdTimes));
    SetDirty();
}

int DataPlayer::GetRewardAdDiamondCtrValue(int times) {
    // A list drawn under a smaller daily limit, by an earlier version of the game, is drawn again.
    if (WatchingAdDiamondValue.empty() || times >= static_cast<int>(WatchingAdDiamondValue.size()))
        CalculateDiamondCtrValues();
    std::string values;
    for (const int value : WatchingAdDiamondValue) values += fmt::format("{},", value);
    GameLog::Log(values);
    // `at` throws when `times` is still out of range after a new draw. The daily limit itself is
    // already too far, as counting starts at 0.
    return WatchingAdDiamondValue.at(times);
}

void DataPlayer::CalculateDiamondCtrValues() {
    constexpr int kSteps = 10;
    const CfgConstantTable& constants = Constants();
    // Without this a second draw would lengthen the list and leave the old values in front.
    WatchingAdDiamondValue.clear();
    for (int video = 0; video < constants.AdDiamondLimitDailyTimes; ++video) {
        // The roll is in tenths: with a rate of 0.5, a roll of 0.4 gives `AdDiamondCtrValue` and a
        // roll of 0.5 the plain 1.
        const float roll = static_cast<float>(Random::Range(0, kSteps)) / kSteps;
        WatchingAdDiamondValue.push_back(constants.AdDiamondCtrRate > roll ? constants.AdDiamondCtrValue : 1);
    }
    SetDirty();
}

void DataPlayer::refreshLastBuyTime() {
    LastBuyTime = TimeUtil::GetNowUnixTimeSeconds();
    // Never moves back: a purchase at 2000, then one at 1500 after the clock was set back, leave
    // `LastBuyTime` at 1500 and this at 2000.
    maxLastBuyTime = std::max(maxLastBuyTime, LastBuyTime);
    SetDirty();
}

// What the player has been shown.

void DataPlayer::ScanObjDes(int id) {
    AddOnce(ScanObjDesIds, id);
    SetDirty();
}

bool DataPlayer::HasScanObjDes(int id) const {
    return Contains(ScanObjDesIds, id);
}

void DataPlayer::SetShowedAnnoucement(int id) {
    AddOnce(showedAnnoucementId, id);
    SetDirty();
}

void DataPlayer::ClearNotice() {
    showedAnnoucementId.clear();
    SetDirty();
}

void DataPlayer::AddFunctionUnlockRecord(UnlockType type) {
    // `IsFunctionUnlockHintNeeded` asks only whether the key is present, not for its value.
    FunctionUnlockRecord.emplace(static_cast<int>(type), 1);
    SetDirty();
}

bool DataPlayer::IsFunctionUnlockHintNeeded(UnlockType type) const {
    return !FunctionUnlockRecord.contains(static_cast<int>(type));
}

void DataPlayer::SetIDFAReward(int state) {
    isIDFARewarded = state;
    SetDirty();
}

// The fox event.

void DataPlayer::SetSubmittedInformation(std::string name, std::string phoneNumber) {
    SubmittedPlayerName = std::move(name);
    SubmittedPlayerPhoneNumber = std::move(phoneNumber);
    SetDirty();
}

void DataPlayer::SetGetSpecialWorkerInformation(bool isHave) {
    IsHaveSpecialWorker = isHave;
    SetDirty();
}

void DataPlayer::SetActivityHaveOpenedState(bool value) {
    IsSpringActivityHaveOpened = value;
    SetDirty();
}

void DataPlayer::SetAfterActivityOverSigned(bool value) {
    GameLog::Log(fmt::format("设置活动结束后第一次登录为{}", value));
    IsSpringAfterActivityOverSigned = value;
    SetDirty();
}

bool DataPlayer::GetAfterActivityOverSigned() const {
    GameLog::Log("检测是否为活动结束后第一次登录");
    return IsSpringAfterActivityOverSigned;
}

void DataPlayer::AddNoGetActivityReward(int id) {
    GameLog::Log("添加未领取奖励");
    // Duplicates are kept, and `ClearNoGetActivityReward` removes one entry at a time.
    NoGetSpringActivityRewards.push_back(id);
    SetDirty();
}

void DataPlayer::ClearNoGetActivityReward(int id) {
    GameLog::Log(fmt::format("清除未领取奖励{}", id));
    const auto found = std::ranges::find(NoGetSpringActivityRewards, id);
    // Erasing at `end()` is undefined, so an id that is not listed must be left alone.
    if (found != NoGetSpringActivityRewards.end()) NoGetSpringActivityRewards.erase(found);
    SetDirty();
}

void DataPlayer::ClearAllNoGetActivityReward() {
    GameLog::Log("清除所有未领取奖励");
    NoGetSpringActivityRewards.clear();
    SetDirty();
}

}  // namespace tide
