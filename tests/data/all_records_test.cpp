/*
 * Checks that the saved records survive being read, written, restarted and carried over into a new
 * day. HandWrittenSave lists the records as JSON together with functions that reach the same
 * record in the game, so one loop can treat them all alike. Most tests store that save through the
 * setup step of StartRules, let time pass or restart, and then compare the live records with the
 * same JSON. The new day tests share ExpectDailyMembers, which checks either that the day's
 * allowances changed or that they did not.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/energy/data_energy.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hall/collection/data_collection.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hub/crab/data_catch_crab.h"
#include "hub/sign_in/data_sign_reward.h"
#include "hub/skins/data_skin.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/words/data_national_activity.h"
#include "market/orders/data_order.h"
#include "market/shop/data_seatool_shop.h"
#include "platform/preferences.h"
#include "publisher/remote/remote_config_manager.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

using Json = nlohmann::json;

/// A record as it is stored, written by hand with every member.
struct Stored {
    // The full name under which the text is stored in the preferences, prefix included.
    std::string key;
    // Fetches the record from the running game at the moment of the call, so the list itself can
    // be built before the rules start.
    Ref<DataBase> (*live)();
    // Reads the text stored under the record's key into an object and returns what that object
    // would write.
    std::string (*readAndWrite)();
    Json json;
    /// Members that a start or the passing of a few frames changes by design.
    std::vector<std::string> moving;
};

template <class T>
Stored Record(std::string_view keyTail, std::string_view text, std::vector<std::string> moving = {}) {
    // Text that is not valid JSON throws here, so a slip in the save below stops the test at once.
    Json json = Json::parse(text);
    // Each record starts at the same version, so a test can tell by a higher number that the game
    // has saved it since. For that reason the version is also listed as moving.
    json["ArchiveVersion"] = 40;
    moving.emplace_back("ArchiveVersion");
    // The lambdas capture nothing and therefore convert to plain function pointers. The type T
    // lives on only in them, which lets records of different types share one list.
    return {"STORAGE_DATA_" + std::string(keyTail), []() -> Ref<DataBase> { return GetData<T>(); },
            [] { return DataBase::ReadFromLocal<T>()->ConvertToJson(); }, std::move(json), std::move(moving)};
}

/// A save of the morning on which the rules start; 1773219600 is the stamp of that moment.
std::vector<Stored> HandWrittenSave() {
    // Coins of 5000000000 do not fit into 32 bits, so a narrower member would show up as a
    // difference. The null entries are empty places in queues and maps and must come back as null.
    // The rules start at 09:00, and times such as 08:00 lie earlier on the same day, so loading
    // the save does not bring a new day by itself.
    return {
        Record<DataPlayer>("PLAYER", R"({"Coins":5000000000,"Exp":95,"Diamond":7,"FirstStorageVersion":10001,
            "ItemDict":{"2001":3},"TaskId":2,"TaskProgress":4,"ScanObjDesIds":[5],"unlockChapterADLastTimes":1,
            "unlockChapterADStartTime":1773219500,"LastBuyTime":1773219501,"maxLastBuyTime":1773219502,
            "noPowerExitTips":1,"isIDFARewarded":2,"lastRandomTreasureDay":"2026-03-11T08:00:00",
            "randomTreasureTimes":6,"_curClaimNum":2,"_addUpTime":12.5,"FunctionUnlockRecord":{"101":1},
            "SpringActivityTaskInfo":{"1":9,"2":-1,"3":2},"LastSignInTime":"2026-03-11T08:01:00",
            "SubmittedPlayerName":"小潮","SubmittedPlayerPhoneNumber":"12345678901","IsHaveSpecialWorker":true,
            "IsSpringActivityHaveOpened":true,"NoGetSpringActivityRewards":[3],"IsSpringAfterActivityOverSigned":true,
            "LastRefreshActivityTime":1773219503,"IsNeedRefresh":false,"LastFirstLoginInGameTime":"2026-03-11T08:02:00",
            "WatchingRewardAdTimes":3,"WatchingAdDiamondValue":[1,3],"LastRandomTreasureDay":"2026-03-11T08:00:00",
            "showedAnnoucementId":[8]})",
                           {"FirstStorageVersion", "_addUpTime"}),
        Record<DataFishMarket>("FishMarket", R"({"StoreItems":{"100801":4,"100802":1}})"),
        Record<DataEnergy>("ENERGY", R"({"Energy":3,"BeginRecoverTime":1773219590,"WatchVideoTime":1773219000,
            "WatchedVideoCount":2})"),
        Record<DataLevel>("LEVEL", R"({"ChapterId":2,"LevelId":2008,"NeedUnlockNextChapter":true,
            "ScanLevelIds":[1001,1001],"PassLevelTimes":{"1001":2}})"),
        Record<DataExhibitionHall>("ExhibitionHall", R"({"unlockedAreaID":[1,2],"loseEfficacyAreaID":[2],
            "onlineTimeAfterIncome":3.5,"lastOfflineIncomeTime":"2026-03-11T08:59:00","unlockedMarketBlock":[1001],
            "stallLevel":{"1":2,"2":1,"3":1},"allStallItems":{"1":{"ItemId":1008014,"ItemNum":2},"2":null},
            "lastNPCTime":1,"queueNpc":2,"stallCoins":{"1":16},"stallCoinCount":{"1":2},"exhitionStandCoins":{"1":3},
            "DebateNpcNumber":3,"DebateGemNpcNumber":1,"ThiefNpcNumber":2,"DayFlag":20260311,"IsGainOffline":false})"),
        Record<DataCollection>("COLLECTION", R"({"collectionLevel":2,"currentCollectionEP":5,
            "collectionItems":[100802,100801],"showedCollectionItems":[100802],"collectionItemsWithoutEp":[100801]})"),
        Record<DataSeatoolShop>("SeatoolShop", R"({"LastBuyTime":1773219500,"maxLastBuyTime":1773219501,
            "dic_seaToolItemInfo":{"1":{"objectId":1,"remainBuyTimes":0,"startEffectTime":1773219500}}})"),
        Record<DataSignReward>("SIGN", R"({"signTimes":3,"signTimesInToday":2,"lastSignTime":"2026-03-11T08:00:00"})"),
        Record<DataCatchCrab>("CatchCrab", R"({"catchedCrab":4,"remainCatchedTimes":[0,1],"isFinishedCatchedCrab":true,
            "isFirstJoinCatchCrab":1,"LastBuyTime":1773219500,"maxLastBuyTime":1773219501})"),
        Record<DataNationalActivity>("NationalActivity", R"({"remainActivityTimes":[0,1],
            "collectedText":{"1":[{"id":1,"isOpen":true},{"id":2,"isOpen":false}]},"collectedState":{"1":0},
            "collectedPoint":{"1":true},"collectedFinal":true,"LastBuyTime":1773219500,"maxLastBuyTime":1773219501,
            "playerClickIndex":1,"isFirstJoinNationalActivity":1,"version":1,"currentCatchedTextID":[2]})"),
        Record<DataSkin>("Skin", R"({"OwnCityIds":[101,102],"OwnPincerIds":[201,202],"CurrentUseCityId":102,
            "CurrentUsePincerId":202,"FlagNew":true,"LimitSkinInfos":{"202":1773900000}})"),
        Record<DataUniversalActivity>("UniversalActivity",
                                      R"({"collectedNum":9,"lastActivityTime":"2026-03-07T00:00:00",
            "rewardState":[2,1,0,0],"levelIndex":1,"LastBuyTime":1773219500,"maxLastBuyTime":1773219501,
            "LastSaleTime":5,"remainActivityTimes":[2,1],"remainSaleTimes":1,"isFirstJoinActivity":true,
            "isFinishAllTask":true})"),
        Record<DataAutoGather>("AutoGather", R"({"autoGatherADTimeStamp":[0,1773219000,0],"autoGatherQueue":[null,
            {"StartTime":1773219590,"ChapterId":1,"AwardCount":1,"Awards":{"1008014":2},"RandomADTime":70,
            "hasPopupPanel":true,"extraAwardItemId":1008024,"extraAwardItemNum":3,"WorkId":1001,"AutoGoMountain":900,
            "AddExtend":true,"ReduceTimeByAd":60},null]})"),
        Record<DataOrder>("Order", R"({"orderTasks":[null,{"orderGID":4,"TaskId":1},null],"orderGID":5,
            "lastCreateOrderTimeStamp":1773219599,"orderLimitNum":5})"),
        Record<DataExhibits>("Exhibits", R"({"exhibits":[1900014,1900024]})"),
        Record<DataWorker>("Worker", R"({"lastRecoveryTimeStamp":1773219600,"workers":{"1001":{"WorkerID":1001,"Exp":6,
            "Level":3,"SkillLevel":2,"TargetBlock":2001,"Eloquence":7.5,"Energy":20.25}}})"),
        Record<DataHire>("Hire", R"({"LastADLotteryTime":1773219500,"LastFreeLotteryTime":1773219501,"ADLotteryCount":2,
            "FreeLotteryCount":3,"LastDiamondLotteryTime":1773219502,"DiamondLotteryCount":4,
            "TotalADAndDiamondLotteryCount":16})"),
    };
}

void StoreHandWrittenSave() {
    // Tests hand this function to StartRules, so the texts are in place when the records are
    // loaded.
    for (const Stored& record : HandWrittenSave()) Preferences::SetString(record.key, record.json.dump());
}

// The JSON is taken by value, so the caller's record stays whole. Erasing a member that is not
// there does nothing, which allows one list of names for records that lack some of them.
Json Without(Json json, const std::vector<std::string>& members) {
    for (const std::string& member : members) json.erase(member);
    return json;
}

Json Live(const Stored& record) {
    // Going through the written text compares what would be stored. The order of members does not
    // matter to the comparison, but the order of list items does.
    return Json::parse(record.live()->ConvertToJson());
}

TEST(AllRecordsTest, EachReadsAndWritesItsStoredFormAndIgnoresWhatItDoesNotKnow) {
    StartRules();
    // Guards the loops against a record that drops out of the list, which they would not notice.
    ASSERT_EQ(HandWrittenSave().size(), 17U);
    for (const Stored& record : HandWrittenSave()) {
        Json extended = record.json;
        // The comparison below uses the JSON without this member, so the record must both accept
        // it when reading and leave it out when writing.
        extended["fromAnotherVersion"] = Json::parse(R"([{"a":1}])");
        Preferences::SetString(record.key, extended.dump());
        // The version stays in the comparison here: reading and converting alone must leave it at
        // 40.
        const std::vector<std::string> restamped{"FirstStorageVersion"};
        EXPECT_EQ(Without(Json::parse(record.readAndWrite()), restamped), Without(record.json, restamped))
            << record.key;
    }
}

TEST(AllRecordsTest, EachComesBackAfterARestart) {
    StartRules(StoreHandWrittenSave);
    // With the stored texts gone, the second start can find only what the game has written itself.
    // Marking the records dirty makes them all due for saving; otherwise an unchanged one might
    // not be written again.
    Preferences::RemoveAll();
    for (const Stored& record : HandWrittenSave()) record.live()->SetDirty();
    RestartRules();
    for (const Stored& record : HandWrittenSave()) {
        // Members that move by design are taken out of both sides, since after a restart their
        // values depend on the frames that ran.
        EXPECT_EQ(Without(Live(record), record.moving), Without(record.json, record.moving)) << record.key;
        // A version above 40 proves that the record was saved again.
        EXPECT_GT(record.live()->ArchiveVersion, 40) << record.key;
    }
}

TEST(AllRecordsTest, TheGameRunsWhicheverMembersAreMissing) {
    StartRules([] {
        // Only the version is stored, so the other members have to fall back to their defaults.
        for (const Stored& record : HandWrittenSave()) Preferences::SetString(record.key, R"({"ArchiveVersion":40})");
    });
    // Some frames and a new day run the code that walks through lists and maps, this time over
    // defaults.
    StepSeconds(2);
    SendMessage(PlayerEvent::NewDay{});
    // Equality is allowed because a record that nothing has changed need not be saved again.
    for (const Stored& record : HandWrittenSave()) EXPECT_GE(record.live()->ArchiveVersion, 40) << record.key;
    // The defaults have to be playable: the first level is set and one skin is owned.
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1001);
    EXPECT_TRUE(GetData<DataSkin>()->HasOwnSkin(101, true));
}

/// The day's allowances of the hand-written save: its record's key, and the member.
const std::pair<std::string, std::string> kDailyMembers[] = {
    {"PLAYER", "unlockChapterADLastTimes"},
    {"PLAYER", "SpringActivityTaskInfo"},
    {"SeatoolShop", "dic_seaToolItemInfo"},
    {"CatchCrab", "remainCatchedTimes"},
    {"NationalActivity", "remainActivityTimes"},
    {"UniversalActivity", "remainActivityTimes"},
    {"Order", "orderLimitNum"},
    {"Hire", "FreeLotteryCount"},
    {"Hire", "ADLotteryCount"},
};

void ExpectDailyMembers(bool areReset) {
    // The save is walked on the outside, since a record such as PLAYER or Hire has more than one
    // daily member.
    for (const Stored& record : HandWrittenSave()) {
        for (const auto& [keyTail, member] : kDailyMembers) {
            if (record.key != "STORAGE_DATA_" + keyTail) continue;
            // A reset is seen as a difference from the save, so the saved value must not equal the
            // one a new day gives. For example, unlockChapterADLastTimes is stored as 1 and
            // becomes 5.
            EXPECT_EQ(Live(record).at(member) != record.json.at(member), areReset) << keyTail << " " << member;
        }
    }
}

void ExpectANewDay() {
    ExpectDailyMembers(true);
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    EXPECT_EQ(player->unlockChapterADLastTimes, 5);
    EXPECT_EQ(player->Coins, 5'000'000'000 + 120) << "The fox task that was left unclaimed is paid";
    // What is not an allowance has to stay: the progress is still 4, and the store still holds 4 +
    // 1 = 5 items.
    EXPECT_EQ(player->TaskProgress, 4);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreCount(), 5);
}

TEST(NewDayTest, ComesAtMidnightDuringPlay) {
    StartRules(StoreHandWrittenSave);
    const Heard<PlayerEvent::NewDay> days;
    StepSeconds(1.5);
    // The save has a count of 3, but the check below expects 1: this one message after a start
    // from zero.
    SendMessage(PlayerEvent::AddWatchingRewardAdTimes{});
    // Midnight is three seconds away. After 2 seconds the clock shows 23:59:59 and no day may have
    // come; 2.5 seconds later it is past midnight.
    WallClock::Set(DateTime(2026, 3, 11, 23, 59, 57));
    StepSeconds(2);
    EXPECT_EQ(GetData<DataPlayer>()->GetRewardAdWatchingTimes(), 1) << "Each start counts them anew";
    EXPECT_EQ(days.Count(), 0);
    StepSeconds(2.5);
    EXPECT_EQ(days.Count(), 1);
    EXPECT_EQ(GetData<DataPlayer>()->GetRewardAdWatchingTimes(), 0);
    ExpectANewDay();

    WallClock::Advance(TimeSpan::FromDays(3));
    // The days of the pause are announced one by one, and these seconds give the game frames to
    // catch up. The count rises from 1 to 4.
    StepSeconds(6);
    EXPECT_EQ(days.Count(), 4) << "One for each day of a long pause";
}

TEST(NewDayTest, IsFoundAtAStartOnALaterDay) {
    StartRules(StoreHandWrittenSave);
    RestartRules(TimeSpan::FromDays(1));
    // The weekend event looks only once its remote details have loaded.
    SendMessage(RemoteConfigInit::InitFinish{});
    ExpectANewDay();
    // The save has used 6 of the day's 10 times, which leaves 4 as long as no new day comes. A
    // full 10 shows that the count was cleared.
    EXPECT_EQ(GetData<DataPlayer>()->GetTodayLeftTimes(), 10);
    EXPECT_EQ(GetData<DataSignReward>()->GetSignState(), DataSignReward::ESignState::NotYet);
}

TEST(NewDayTest, BeginsAtTheRefreshTime) {
    // The refresh lies three seconds after the start at 09:00:00. At the start the latest one is
    // therefore yesterday's, and today's comes within the five seconds stepped below.
    StartRules([] { SetConstants("RefreshTime,9;0;3"); });
    const Heard<PlayerEvent::NewDay> days;
    EXPECT_EQ(GetData<DataRuntime>()->LastRefreshTime, DateTime(2026, 3, 10, 9, 0, 3));
    StepSeconds(5);
    EXPECT_EQ(days.Count(), 1);
}

TEST(NewDayTest, AClockSetBackRefillsNothing) {
    // Used twice, first with the clock moved under a running game and then after a start in the
    // past, because the two may take different paths.
    const auto expectNoRefill = [] {
        SendMessage(RemoteConfigInit::InitFinish{});
        StepSeconds(3);
        ExpectDailyMembers(false);
        EXPECT_EQ(GetData<DataPlayer>()->GetTodayLeftTimes(), 4);
        // Recovery began at a moment that now lies ahead of the clock, and that must not add
        // energy.
        EXPECT_EQ(GetData<DataEnergy>()->Energy, 3);
        EXPECT_EQ(GetData<DataEnergy>()->WatchedVideoCount, 2);
        // Signing in before the last recorded sign-in gives no rewards and logs an error, which
        // the next line takes out of the log.
        EXPECT_TRUE(GetData<DataSignReward>()->SignIn(1).empty());
        TakeErrors("当前服务器时间小于最新签到时间");
    };
    StartRules(StoreHandWrittenSave);
    WallClock::Advance(TimeSpan::FromDays(-2));
    expectNoRefill();
    RestartRules();
    expectNoRefill();

    // A purchase in the past does not make the return to today a new day.
    GetData<DataPlayer>()->refreshLastBuyTime();
    RestartRules(TimeSpan::FromDays(2));
    // The clock is back on the day of the save, so the stored 1 must remain and not be refilled to
    // 5.
    EXPECT_EQ(GetData<DataPlayer>()->unlockChapterADLastTimes, 1);
}

}  // namespace
}  // namespace tide
