/*
 * Sets up the state of one run and watches for new days. OnCreate makes the web components,
 * derives the lookup maps from the config tables and starts the ad clocks. After that, OnUpdate
 * compares the time with two separate markers, one for the game day and one for the calendar day,
 * and sends a message when either is a full day old. The lookups answer null, 0 or -1 for an
 * unknown key.
 */
#include "data/runtime/data_runtime.h"

#include <utility>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "hub/crab/catch_crab_event.h"
#include "platform/clock.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/web/server_time.h"
#include "publisher/web/web_post.h"

namespace tide {
namespace {

constexpr int kAbTestRefreshMinutes = 10;

int InterstitialGapSeconds() {
    constexpr int kFrequentGap = 150;
    constexpr int kUsualGap = 300;
    return GlobalConfig::HighFrequencyInterstitialFull ? kFrequentGap : kUsualGap;
}

/// The latest daily refresh moment at or before now.
DateTime FindLastRefreshTime() {
    // The list holds hour, minute and second, and at() throws if one is lacking. With 5, 0, 0, a
    // start at 03:00 on the 10th gives 05:00 on the 9th, while a start at exactly 05:00 gives that
    // same moment.
    const std::vector<int>& clock = Constants().RefreshTime;
    const DateTime now = DateTime::Now();
    const DateTime today = now.Date().AddHours(clock.at(0)).AddMinutes(clock.at(1)).AddSeconds(clock.at(2));
    return today > now ? today.AddDays(-1) : today;
}

}  // namespace

TIDE_RECORD(DataRuntime, DataManager::kRuntimePlace);

void DataRuntime::OnCreate() {
    CreateWebComponents();
    CurrLevelTable = CfgLevel::Find(DataLevel::kFirstLevelId);
    MapObjects();
    // Sets the marker without sending NewDay, so a refresh moment that passed before the start is
    // not announced by this record.
    SetLastRefreshTime(FindLastRefreshTime());
    for (const CfgAgreementContentTable& row : CfgAgreementContent::Rows()) AgreementDIc.emplace(row.Channel, &row);
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        // If two chapter levels share a Num, the later row wins.
        if (LevelHelper::IsChapterLevel(level)) LevelOrder[level.Num] = level.Id;
    }

    GameLog::Log(fmt::format("检查插屏频度===GlobalConfig.HighFrequencyInterstitialFull=={}  cdtime==={}",
                             bool(GlobalConfig::HighFrequencyInterstitialFull), InterstitialGapSeconds()));
    // As if the gap had just run out, so that an interstitial may show at once.
    LastWatchingAdTime = DateTime::Now().AddSeconds(-InterstitialGapSeconds());
    // Starts the wait at creation, so IsCanRefreshAdAbTest turns true ten minutes into the run at
    // the earliest.
    RefreshAdAbTestTime();
}

// Replaces the base update without calling SaveIfDirty, since this record is never stored.
void DataRuntime::OnUpdate() {
    if (!m_timer.Update(Clock::Delta())) return;
    CheckNewDay();
    CheckCalendarDay();
}

void DataRuntime::OnDestroy() {
    if (serverTime) serverTime->GetNode().Destroy();
}

DateTime DataRuntime::GetServerTimeNow() const {
    return serverTime ? serverTime->GetServerTimeNow() : DateTime::Min();
}

std::int64_t DataRuntime::GetServerTimestamp() const {
    return serverTime ? serverTime->GetUnixTimeSeconds() : -1;
}

// Before the SDK is ready the failure goes out as a message on the bus and the callback is dropped
// uncalled.
void DataRuntime::UploadPhone(const std::string& phone, Callback<const LotteryMsg&> callback) {
    if (!SDKManager::Instance()->IsSdkInitFinished()) {
        SendMessage(CatchCrabEvent::FailedSendPhoneNumber{});
    } else if (m_webPost) {
        m_webPost->ReqPostPhoneNum(phone, std::move(callback));
    }
}

const CfgObjectdesTable* DataRuntime::GetObjectDes(int objId) const {
    const auto found = ObjectDesDic.find(objId);
    return found == ObjectDesDic.end() ? nullptr : found->second;
}

const CfgAgreementContentTable* DataRuntime::GetAgreementTable(std::string_view channel) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = AgreementDIc.find(channel);
    return found == AgreementDIc.end() ? nullptr : found->second;
}

int DataRuntime::GetFirstObjectId(int groupId) const {
    const auto found = GroupObjectDic.find(groupId);
    return found == GroupObjectDic.end() || found->second.empty() ? 0 : found->second.front();
}

int DataRuntime::GetLevelIdByIndex(int index) const {
    const auto found = LevelOrder.find(index);
    return found == LevelOrder.end() ? -1 : found->second;
}

bool DataRuntime::IsPassLevel() const {
    // Ids are compared, not positions: with a LevelId of 7, level 6 counts as passed and level 7
    // does not.
    return CurrLevelTable && CurrLevelTable->Id < GetData<DataLevel>()->LevelId;
}

bool DataRuntime::IsCanPlayInterstitialAd() const {
    const double seconds = (DateTime::Now() - LastWatchingAdTime).TotalSeconds();
    GameLog::Log(fmt::format("<color=#22A5D9>DataRuntime类两广间隔时间差为= </color>{}", seconds));
    return seconds >= InterstitialGapSeconds();
}

bool DataRuntime::IsCanRefreshAdAbTest() const {
    const double minutes = (DateTime::Now() - LastAbTestAdTime).TotalMinutes();
    GameLog::Log(fmt::format("刷新abtest时间差==现在=={}", minutes));
    return minutes >= kAbTestRefreshMinutes;
}

void DataRuntime::CreateWebComponents() {
    if (!serverTime) serverTime = Node::Create("ServerTime")->Add<ServerTime>();
    if (!m_webPost) m_webPost = Node::Create("WebPost")->Add<WebPost>();
}

void DataRuntime::MapObjects() {
    // The groups must be complete before the descriptions are read, because a description's
    // ObjectID list holds group ids that are spread here over each group's objects. Unknown groups
    // are skipped, and emplace keeps the first description when an object is reached twice.
    for (const CfgObjectTable& object : CfgObject::Rows()) GroupObjectDic[object.Group].push_back(object.Id);
    for (const CfgObjectdesTable& description : CfgObjectdes::Rows()) {
        for (const int groupId : description.ObjectID) {
            const auto group = GroupObjectDic.find(groupId);
            if (group == GroupObjectDic.end()) continue;
            for (const int objectId : group->second) ObjectDesDic.emplace(objectId, &description);
        }
    }
}

void DataRuntime::SetLastRefreshTime(DateTime time) {
    LastRefreshTime = time;
    TimeUtil::SetLastRefreshTime(time);
}

void DataRuntime::CheckNewDay() {
    const DateTime now = DateTime::Now();
    // With a marker at 05:00 on the 10th, this lets the check through from 05:00 on the 11th.
    if (now.AddDays(-1) < LastRefreshTime) return;
    GameLog::Log(fmt::format("LastRefreshTime {} NowTime {}", LastRefreshTime.ToText(), now.ToText()));
    // One day at a time, so that every day missed in a long pause is announced.
    SetLastRefreshTime(LastRefreshTime.AddDays(1));
    // Sent after the marker has moved, so that listeners already see the new game day.
    SendMessage(PlayerEvent::NewDay{});
}

void DataRuntime::CheckCalendarDay() {
    const DateTime now = DateTime::Now();
    if (now.AddDays(-1) < LastDayRefreshTime) return;
    // Jumps straight to today's midnight, so a pause of several days gives one message, unlike the
    // game day above. The epoch value at the start makes the first check pass.
    LastDayRefreshTime = now.Date();
    GlobalConfig::IsFirstLoginIn = false;
    SendMessage(PlayerEvent::NewDayRefreshWatchingRewardAdTimes{});
}

}  // namespace tide
