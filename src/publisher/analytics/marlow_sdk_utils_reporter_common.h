#pragma once

#include <cstdint>
#include <string_view>

namespace tide {

/// The analytics events, one function for each. Their names and fields are shared with the publisher and fixed.
/// Reporting is fire-and-forget, and works at any moment of the boot.
namespace MarlowSdkUtilsReporterCommon {

using Words = std::string_view;

void marlow_game_init(int initid, Words initname, int initresult, Words initerror);
void marlow_game_guide(int guideid, Words guidedesc);

// Ads. The type is the first slot of the ad's description.

constexpr Words kRewardVideo = "激励视频";
constexpr Words kFullScreenVideo = "插屏视频";

void marlow_game_request(Words adType);
void marlow_game_send(Words adType, Words adCode, Words msg);
void marlow_game_show(Words adType, Words position, Words positionType, Words scene, Words sceneDescribe);
void marlow_game_show_end(Words adType, Words position, Words positionType, Words result);
/// The player tapped the ad itself.
void marlow_game_button_click(Words adType, Words position, Words positionType);
void marlow_game_button_show(Words adType, Words position, Words positionType);
/// The player asked for an ad.
void marlow_game_buttonclick(Words adType, Words position, Words positionType);

inline void marlow_game_button_show_reward(Words position, Words type) {
    marlow_game_button_show(kRewardVideo, position, type);
}
inline void marlow_game_button_show_fullscreen(Words position, Words type) {
    marlow_game_button_show(kFullScreenVideo, position, type);
}
inline void marlow_game_button_click_reward(Words position, Words type) {
    marlow_game_button_click(kRewardVideo, position, type);
}
inline void marlow_game_button_click_fullscreen(Words position, Words type) {
    marlow_game_button_click(kFullScreenVideo, position, type);
}
inline void marlow_game_show_reward(Words position, Words type, Words scene, Words describe) {
    marlow_game_show(kRewardVideo, position, type, scene, describe);
}
inline void marlow_game_show_fullscreen(Words position, Words type, Words scene, Words describe) {
    marlow_game_show(kFullScreenVideo, position, type, scene, describe);
}

// The economy. `addorreduce` is 1 for a gain and 0 for a loss.

void marlow_game_moneyflow(int moneytype, int addorreduce, std::int64_t mchange, std::int64_t moneyleft, Words reason,
                           Words subreason);
void marlow_game_itemflow(int itemtype, Words item, int addorreduce, Words reason, Words subreason);
void marlow_game_autostage(int chapterid, int getrewardcount, Words iteminfo, Words extrainfo, int workId);
/// `type`: 0 started, 1 ended with finds, 2 ended without, 3 picked up, 4 packed.
void marlow_game_stage(int type, int stageid, int battleitems, Words iteminfo, bool isfirst, int changescene, int power,
                       int adwatched);
void marlow_game_MarketBlock(int id);
void marlow_game_stall(int id, int level, int money, int result);
/// `eventid`: 0 stocked, 1 taken off, 2 sold, 3 worker posted, 4 worker withdrawn.
void marlow_game_stallgoods(int id, int eventid, int itemid, int number);
void marlow_game_task(int taskid, int eventtype, int itemid, int number);
void marlow_game_order(int orderid, int eventtype);
void marlow_game_worker(int workerid, int eventtype, int eventresult);
/// `lotteryType`: 0 for diamonds, 1 for a video, 2 free.
void marlow_game_Lottery(Words itemList, int lotteryType, int darttimes);
void marlow_game_debate(int itemid, int itemnum, int workerid, int debateresult, int type);
void marlow_game_ValuableItem(int itemid, int stageid);

}  // namespace MarlowSdkUtilsReporterCommon

}  // namespace tide
