/*
 * Builds the analytics events as JSON and passes them to the bridge. Each public function lists
 * its own fields and hands them to `LogEvent`, which appends the ids and the player's progress
 * shared by all events. Ad events go through `WithAd` for the ad's type and unit id, except
 * `buttonclick`, which sends the type as given. The JSON type keeps insertion order, so an event's
 * own fields come before the shared ones.
 */
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"

#include <nlohmann/json.hpp>

#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/format.h"
#include "platform/system.h"
#include "publisher/sdk/marlow_sdk_utils.h"

namespace tide {
namespace MarlowSdkUtilsReporterCommon {
namespace {

using Json = nlohmann::ordered_json;

// An id that is not known yet is sent as null, so the field is present in every event.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// Takes the fields by value and adds to its own copy. The shared fields are written last, so they
// would overwrite an event's field of the same name.
void LogEvent(std::string_view suffix, Json fields) {
    const MarlowSdkUtils::Identifiers& ids = MarlowSdkUtils::Ids();
    fields["app_id"] = OrNull(ids.AppId_Android);
    fields["channel"] = OrNull(ids.AppChannel_Android);
    fields["sdk_open_id"] = OrNull(ids.OpenId);
    fields["user_unique_id"] = OrNull(ids.UserUniqueID);
    fields["device_id"] = OrNull(ids.Did);

    // Events may be sent before the save data exists. Level, stage and coins then go out as "-1"
    // instead of being read.
    const Ref<DataPlayer> player = DataManager::Exists() ? GetData<DataPlayer>() : nullptr;
    const Ref<DataLevel> level = DataManager::Exists() ? GetData<DataLevel>() : nullptr;
    // These three are sent as text, not as numbers: level 12 becomes "12".
    fields["playerlevel"] = ToText(player ? ToInt(player->GetPlayerLevelData().x) : -1);
    fields["levelid"] = ToText(level ? level->LevelId : -1);
    fields["gold_num"] = ToText(player ? player->Coins : -1);
    MarlowSdkUtils::Report("marlow_game_" + std::string(suffix),
                           fields.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// Adds the type and the unit id of a known kind of ad, and nothing for any other.
Json WithAd(Json fields, Words adType, Words fullScreenName = "插屏广告") {
    // For an unknown type the fields come back unchanged, which `marlow_game_send` relies on when
    // it checks for an empty object.
    if (adType != kRewardVideo && adType != kFullScreenVideo) return fields;
    fields["ad_type"] = adType == kRewardVideo ? kRewardVideo : fullScreenName;
    // The unit id follows the same choice as the type, so the two always match.
    fields["rit_id"] = adType == kRewardVideo ? MarlowSdkUtils::RewardGroupId() : MarlowSdkUtils::FullScreenGroupId();
    return fields;
}

// Each inner pair starts with a string, which makes the library read the list as an object and not
// as an array. The other events build their fields in the same way.
Json Placement(Words position, Words positionType) {
    return {{"ad_position", position}, {"ad_position_type", positionType}};
}

// Whatever is neither a local network nor a carrier is reported as no network.
Words NetworkName() {
    const Reachability network = System::Network();
    return network == Reachability::LocalNetwork ? "WiFi"
           : network == Reachability::Carrier    ? "移动网络"
                                                 : "网络不可用";
}

}  // namespace

void marlow_game_init(int initid, Words initname, int initresult, Words) {
    LogEvent("init", {{"initid", initid},
                      {"initname", initname},
                      {"initresult", initresult},
                      {"initerror", ""},
                      {"network", NetworkName()}});
}

void marlow_game_guide(int guideid, Words guidedesc) {
    LogEvent("guide", {{"guideid", guideid}, {"guidedesc", guidedesc}});
}

void marlow_game_request(Words adType) {
    // A request names the full-screen kind "插屏", where the other events that use `WithAd` say
    // "插屏广告". Rewarded videos keep their name in both.
    LogEvent("request", WithAd(Json::object(), adType, "插屏"));
}

void marlow_game_send(Words adType, Words adCode, Words msg) {
    Json fields = WithAd(Json::object(), adType);
    // With an unknown ad type there is nothing to attach a result to, so the event carries the
    // shared fields alone.
    if (!fields.empty()) {
        fields["ad_code"] = adCode;
        // Code "2000" gives "成功" and drops the message. Any other code is a failure with the
        // message attached: "timeout" becomes "失败_timeout".
        fields["result"] = adCode == "2000" ? "成功" : "失败_" + std::string(msg);
    }
    LogEvent("send", fields);
}

void marlow_game_show(Words adType, Words position, Words positionType, Words scene, Words sceneDescribe) {
    Json fields = Placement(position, positionType);
    fields["rit_scene"] = scene;
    fields["rit_scene_describe"] = sceneDescribe;
    // The ad's type and unit id are added after the placement and scene, and left out for an
    // unknown type, while the event itself is still sent.
    LogEvent("show", WithAd(fields, adType));
}

// The result is passed on as the caller words it, such as "成功", "失败" or "跳过" from the ad modules.
void marlow_game_show_end(Words adType, Words position, Words positionType, Words result) {
    Json fields = Placement(position, positionType);
    fields["result"] = result;
    LogEvent("show_end", WithAd(fields, adType));
}

void marlow_game_button_click(Words adType, Words position, Words positionType) {
    LogEvent("button_click", WithAd(Placement(position, positionType), adType));
}

void marlow_game_button_show(Words adType, Words position, Words positionType) {
    LogEvent("button_show", WithAd(Placement(position, positionType), adType));
}

// Differs from `marlow_game_button_click` in more than its name: the type is sent unchecked, there
// is no unit id, and `buttonresult` is always 1.
void marlow_game_buttonclick(Words adType, Words position, Words positionType) {
    LogEvent("buttonclick",
             {{"ad_type", adType}, {"ad_position", position}, {"ad_position_type", positionType}, {"buttonresult", 1}});
}

// The direction travels in `addorreduce`, and both amounts are 64-bit. A gain of 50 that leaves
// 150 is sent as 1, 50 and 150.
void marlow_game_moneyflow(int moneytype, int addorreduce, std::int64_t mchange, std::int64_t moneyleft, Words reason,
                           Words subreason) {
    LogEvent("moneyflow", {{"moneytype", moneytype},
                           {"addorreduce", addorreduce},
                           {"mchange", mchange},
                           {"moneyleft", moneyleft},
                           {"reason", reason},
                           {"subreason", subreason}});
}

void marlow_game_itemflow(int itemtype, Words item, int addorreduce, Words reason, Words subreason) {
    LogEvent("itemflow", {{"itemtype", itemtype},
                          {"item", item},
                          {"addorreduce", addorreduce},
                          {"reason", reason},
                          {"subreason", subreason}});
}

// The field names differ from the parameters: `iteminfo` is sent as `itemid`, `extrainfo` as
// `extra` and `workId` as `workerid`.
void marlow_game_autostage(int chapterid, int getrewardcount, Words iteminfo, Words extrainfo, int workId) {
    LogEvent("autostage", {{"chapterid", chapterid},
                           {"getrewardcount", getrewardcount},
                           {"workerid", workId},
                           {"itemid", iteminfo},
                           {"extra", extrainfo}});
}

// `iteminfo` is text although its field is called `itemid`. `itemnum` is always 0, and `adwatched`
// is sent as `ad`.
void marlow_game_stage(int type, int stageid, int battleitems, Words iteminfo, bool isfirst, int changescene, int power,
                       int adwatched) {
    LogEvent("stage", {{"type", type},
                       {"stageid", stageid},
                       {"battleitems", battleitems},
                       {"itemid", iteminfo},
                       {"itemnum", 0},
                       {"firstcomplete", isfirst},
                       {"changescene", changescene},
                       {"power", power},
                       {"ad", adwatched}});
}

// The suffix keeps its capitals, so the event is called "marlow_game_MarketBlock".
void marlow_game_MarketBlock(int id) {
    LogEvent("MarketBlock", {{"blockid", id}});
}

void marlow_game_stall(int id, int level, int money, int result) {
    LogEvent("stall", {{"stallid", id}, {"level", level}, {"money", money}, {"result", result}});
}

// The item's id goes out under `items`, not `itemid` as in other events.
void marlow_game_stallgoods(int id, int eventid, int itemid, int number) {
    LogEvent("stallgoods", {{"stallid", id}, {"eventid", eventid}, {"items", itemid}, {"itemnum", number}});
}

// Here `itemid` is sent as `money` and `number` as `num`.
void marlow_game_task(int taskid, int eventtype, int itemid, int number) {
    LogEvent("task", {{"taskid", taskid}, {"money", itemid}, {"num", number}, {"eventtype", eventtype}});
}

void marlow_game_order(int orderid, int eventtype) {
    LogEvent("order", {{"orderid", orderid}, {"eventtype", eventtype}});
}

void marlow_game_worker(int workerid, int eventtype, int eventresult) {
    LogEvent("worker", {{"workerid", workerid}, {"eventtype", eventtype}, {"eventresult", eventresult}});
}

// The items are passed on as one text, and `itemnumlist` is always 0.
void marlow_game_Lottery(Words itemList, int lotteryType, int darttimes) {
    LogEvent("Lottery",
             {{"itemidList", itemList}, {"itemnumlist", 0}, {"Lotterytype", lotteryType}, {"darttimes", darttimes}});
}

void marlow_game_debate(int itemid, int itemnum, int workerid, int debateresult, int type) {
    LogEvent("debate", {{"itemid", itemid},
                        {"itemnum", itemnum},
                        {"workerid", workerid},
                        {"debateresult", debateresult},
                        {"type", type}});
}

void marlow_game_ValuableItem(int itemid, int stageid) {
    LogEvent("ValuableItem", {{"itemid", itemid}, {"stageid", stageid}});
}

}  // namespace MarlowSdkUtilsReporterCommon

}  // namespace tide
