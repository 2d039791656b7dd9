/*
 * Calls the analytics functions and compares the JSON they report, character for character, so the
 * order of fields matters as much as their values. One test reports before any game data exists
 * and expects placeholder values. The other sets up ids, rules and coins, then runs a table of
 * calls whose events must end in the same common fields.
 */
#include "support/analytics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "standin/stand_in.h"
#include "support/rules.h"

namespace tide {
namespace {

using namespace MarlowSdkUtilsReporterCommon;
using testing::ElementsAre;

TEST(Analytics, WorksBeforeAnythingElseExists) {
    marlow_game_order(1, 0);

    const TempFolder save;
    Files::SetSaveFolder(save.Path());
    StandIn::Install();
    // With no player or settings loaded, the ids come out as null, the unit as an empty string and
    // the three numbers as the string "-1".
    marlow_game_request(kRewardVideo);
    EXPECT_THAT(ReportedEvents("order"), ElementsAre());
    EXPECT_THAT(
        ReportedEvents("request"),
        ElementsAre(R"({"ad_type":"激励视频","rit_id":"","app_id":null,"channel":null,"sdk_open_id":null,)"
                    R"("user_unique_id":null,"device_id":null,"playerlevel":"-1","levelid":"-1","gold_num":"-1"})"));
}

TEST(Analytics, EveryEventHasItsOwnFieldsInOrderAndThenTheCommonOnes) {
    Settings::Set("sdk.app_id_android", "123456");
    Settings::Set("ads.reward_unit", "R");
    Settings::Set("ads.full_screen_unit", "F");
    StartRules();
    // Five billion does not fit in 32 bits, so a narrowing anywhere on the way to gold_num would
    // change the text.
    GetData<DataPlayer>()->Coins = 5'000'000'000;
    // The tail shared by the expected events, built after the coins are set because it holds their
    // amount. The doubled brace at its end is fmt's escape for the one that closes the object.
    const std::string common =
        fmt::format(R"("app_id":"123456","channel":"wesk","sdk_open_id":null,"user_unique_id":"{}","device_id":"{}",)"
                    R"("playerlevel":"1","levelid":"1001","gold_num":"5000000000"}})",
                    MarlowSdkUtils::GetUserUniqueID(), MarlowSdkUtils::GetDid());

    // The fields are the event's own part, each with a trailing comma because the common part
    // follows directly. Their order need not be that of the arguments: the last argument of
    // autostage, 3, is written third as workerid. For a send, code 2000 reads as success, while
    // code 7 reads as failure with the message appended and its quote escaped. An ad type that
    // send does not know leaves just the common fields.
    const struct {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*report)();
        const char* suffix;
        std::string fields;
    } cases[] = {
        {[] { marlow_game_guide(7, ""); }, "guide", R"("guideid":7,"guidedesc":"",)"},
        {[] { marlow_game_request(kFullScreenVideo); }, "request", R"("ad_type":"插屏","rit_id":"F",)"},
        {[] { marlow_game_send(kRewardVideo, "2000", "x"); }, "send",
         R"("ad_type":"激励视频","rit_id":"R","ad_code":"2000","result":"成功",)"},
        {[] { marlow_game_send(kFullScreenVideo, "7", "\"x"); }, "send",
         R"("ad_type":"插屏广告","rit_id":"F","ad_code":"7","result":"失败_\"x",)"},
        {[] { marlow_game_send("横幅", "7", "x"); }, "send", ""},
        {[] { marlow_game_show_reward("a", "b", "c", "d"); }, "show",
         R"("ad_position":"a","ad_position_type":"b","rit_scene":"c","rit_scene_describe":"d","ad_type":"激励视频","rit_id":"R",)"},
        {[] { marlow_game_show_end("横幅", "a", "b", "跳过"); }, "show_end",
         R"("ad_position":"a","ad_position_type":"b","result":"跳过",)"},
        {[] { marlow_game_button_show_fullscreen("a", "b"); }, "button_show",
         R"("ad_position":"a","ad_position_type":"b","ad_type":"插屏广告","rit_id":"F",)"},
        {[] { marlow_game_buttonclick("横幅", "a", "b"); }, "buttonclick",
         R"("ad_type":"横幅","ad_position":"a","ad_position_type":"b","buttonresult":1,)"},
        {[] { marlow_game_moneyflow(1001, 0, -3'000'000'000, 4, "a", "b"); }, "moneyflow",
         R"("moneytype":1001,"addorreduce":0,"mchange":-3000000000,"moneyleft":4,"reason":"a","subreason":"b",)"},
        {[] { marlow_game_itemflow(2, "i", 1, "a", "b"); }, "itemflow",
         R"("itemtype":2,"item":"i","addorreduce":1,"reason":"a","subreason":"b",)"},
        {[] { marlow_game_autostage(1, 2, "i", "e", 3); }, "autostage",
         R"("chapterid":1,"getrewardcount":2,"workerid":3,"itemid":"i","extra":"e",)"},
        {[] { marlow_game_stage(1, 2, 3, "i", true, 4, 5, 6); }, "stage",
         R"("type":1,"stageid":2,"battleitems":3,"itemid":"i","itemnum":0,"firstcomplete":true,"changescene":4,"power":5,"ad":6,)"},
        {[] { marlow_game_MarketBlock(1); }, "MarketBlock", R"("blockid":1,)"},
        {[] { marlow_game_stall(1, 2, 3, 0); }, "stall", R"("stallid":1,"level":2,"money":3,"result":0,)"},
        {[] { marlow_game_stallgoods(1, 2, 3, 4); }, "stallgoods", R"("stallid":1,"eventid":2,"items":3,"itemnum":4,)"},
        {[] { marlow_game_task(1, 2, 3, 4); }, "task", R"("taskid":1,"money":3,"num":4,"eventtype":2,)"},
        {[] { marlow_game_order(1, 2); }, "order", R"("orderid":1,"eventtype":2,)"},
        {[] { marlow_game_worker(1, 2, 3); }, "worker", R"("workerid":1,"eventtype":2,"eventresult":3,)"},
        {[] { marlow_game_Lottery("i", 1, 2); }, "Lottery",
         R"("itemidList":"i","itemnumlist":0,"Lotterytype":1,"darttimes":2,)"},
        {[] { marlow_game_debate(1, 2, 3, 4, 5); }, "debate",
         R"("itemid":1,"itemnum":2,"workerid":3,"debateresult":4,"type":5,)"},
        {[] { marlow_game_ValuableItem(1, 2); }, "ValuableItem", R"("itemid":1,"stageid":2,)"},
    };
    for (const auto& [report, suffix, fields] : cases) {
        report();
        // Stops the test here, since taking the last element of an empty list below would be
        // undefined.
        ASSERT_FALSE(ReportedEvents(suffix).empty()) << suffix;
        // Several cases share a suffix, such as the three sends, so the newest event is the one to
        // compare. The format writes one opening brace, then the event's own fields, then the
        // common tail.
        EXPECT_EQ(ReportedEvents(suffix).back(), fmt::format("{{{}{}", fields, common));
    }
}

}  // namespace
}  // namespace tide
