/*
 * Plays the weekend event end to end in a running game, from a prepared save to the windows and
 * levels a player taps through. Each test gives Player a SaveInEvent closure, waits until the game
 * has come home, and then works the event's window by the paths of its nodes. The
 * DataUniversalActivity record is what the window, the levels and a restart have in common, so the
 * tests read it beside the texts on screen. The order of steps matters: the window is awaited
 * before its lines are tapped, and a level is left and packed before home comes back.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "hub/skins/data_skin.h"
#include "hub/weekend/data_universal_activity.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/format.h"
#include "platform/lists.h"
#include "platform/preferences.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"

// The weekend event as the shipped remote text runs it: shells in levels 3301 and 3302, prizes at 5, 12, 24 and 40.
namespace tide {
namespace {

// The bare name serves for asking whether the window exists at all. Taps and texts use paths that
// begin with the same name.
constexpr std::string_view kWindow = "UIUniversalActivity";
/// When the game starts: the player's options and the event's stand-in dates.
const DateTime kNow{2024, 6, 3, 10, 0, 0};

std::string Line(int line, std::string_view part) {
    return Format("UIUniversalActivity/Line{0}/{1}", line, part);
}

/// A save at level 3006, every feature announced, whose event has come so far, with entries used today.
std::function<void()> SaveInEvent(int collected, std::string_view used = "[0,0]") {
    // The closure runs later, when Player prepares the save, so it keeps its own string: a
    // captured string_view could outlive the text it points to.
    return [collected, used = std::string(used)] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_PLAYER",
                               Format(R"({{"FunctionUnlockRecord":{0}}})", EveryFeatureAnnounced()));
        // One hour before kNow is 09:00 on the same date, so the entries in `used` belong to the
        // day on which the test starts. Both purchase times get this stamp.
        const int stamp = TimeUtil::GetUnixTimeSeconds(kNow.AddHours(-1));
        // Doubled braces come out of Format as single ones; {0}, {1} and {2} are filled in. The
        // level index is not stored here, and the first entry from such a save plays level 3301.
        Preferences::SetString("STORAGE_DATA_UniversalActivity",
                               Format(R"({{"collectedNum":{0},"lastActivityTime":"2020-01-01T00:00:00",)"
                                      R"("rewardState":[0,0,0,0],"LastBuyTime":{1},"maxLastBuyTime":{1},)"
                                      R"("remainActivityTimes":{2}}})",
                                      collected, stamp, used));
    };
}

/// Until the window is there to be tapped, taking away the announcements that may lie over it.
void AwaitWindow(Player& player) {
    // The close button can be tapped only when nothing lies over the window, which makes it the
    // sign of readiness. `waited` adds up the quarter seconds of this loop alone; time spent in
    // tapping an announcement away is not counted against the patience.
    for (double waited = 0; !player.CanTap("UIUniversalActivity/btnClose"); waited += 0.25) {
        if (waited > Player::kPatience) throw std::runtime_error("Waited in vain for the weekend window");
        if (player.CanTap("UIFunctionUnlock/bg")) player.TapWhenReady("UIFunctionUnlock/bg");
        player.Wait(0.25);
    }
    // Callers go on at once with plain Tap and IsShown calls, so the window gets a little longer
    // to settle first.
    player.Wait(0.6);
}

// An object counts by its group, not by its own id, so different objects of a target group are all
// shells. While the event has no row, nothing is a shell.
bool IsShell(const EntityPickupObject& object) {
    const CfgWeekendactivityTable* row = GetData<DataUniversalActivity>()->cfgWeekendactivityTable;
    return row && Contains(row->TargetObject, object.Avatar()->TabAvatar()->Group);
}

/// Picks every shell of the level, leaves it and packs the bag by its video. Gives the number of shells picked.
int CollectTheShells(Player& player) {
    const int shells = PickEvery(player, IsShell);
    // The level may already have moved on by itself after the last pick. Only a player still in
    // the town has to leave by the exit button and confirm it; both ways meet at the packing
    // stage.
    if (FsmManager::Instance()->CurrentNodeName() == Procedure::kTown) {
        player.TapWhenReady("BtnExit");
        player.TapWhenReady("BtnDlgOK");
    }
    AwaitProcedure(player, Procedure::kPack);
    player.TapWhenReady("UIBag/BtnADPack");
    WatchVideo(player);
    return shells;
}

/// Taps the line's prize and the pop-up that shows it away; the coins fly home first.
void Claim(Player& player, int line, std::string_view name) {
    // The line must be claimable and the window already awaited, since this taps without waiting.
    // On a locked skin the same tap opens a preview instead, and the wait for the reward pop-up
    // would fail.
    player.Tap(Line(line, "Reward"));
    player.WaitFor("UIUniversalReward/mask");
    EXPECT_EQ(player.TextOf("UIUniversalReward/RewardDesc"), name);
    player.Wait(0.8);
    player.Tap("UIUniversalReward/mask");
    // The pop-up must be gone before the caller taps again, or it would still lie over the lines.
    player.WaitUntil([] { return !UITools::GetWindow("UIUniversalReward"); }, "the prize to go", 5);
    player.Wait(0.3);
}

TEST(WeekendJourney, ShellsCollectedPastAPrizeOpenItAndTheSkinWonIsWornAtHome) {
    Player player({.now = kNow, .prepareSave = SaveInEvent(28)});

    // It pops up on the way home: three prizes are there already, the home skin is four shells past a level away.
    AwaitProcedure(player, Procedure::kMain);
    AwaitWindow(player);
    EXPECT_EQ(player.TextOf("UIUniversalActivity/titleName"), "周末拾贝大会");
    EXPECT_EQ(player.TextOf("UIUniversalActivity/TextTimeInfo"), "活动时间: 1月1日 0:00-12月31日 23:59");
    EXPECT_EQ(player.TextOf(Line(3, "TextDesc")), "收集40个贝壳");
    EXPECT_EQ(player.TextOf(Line(3, "TextNum")), "28/40");
    for (const int line : {0, 1, 2}) EXPECT_TRUE(player.IsShown(Line(line, "Reward/ClickGet"))) << line;
    EXPECT_FALSE(player.IsShown(Line(3, "Reward/ClickGet")));
    // A skin not yet won can be looked at.
    player.Tap(Line(3, "Reward"));
    player.WaitFor("UISkinPreview/skinTitle");
    EXPECT_EQ(player.TextOf("UISkinPreview/skinTitle"), "晚霞小镇");
    player.Wait(0.6);
    player.Tap("UISkinPreview/btnClose");
    player.Wait(0.5);
    // Tapping the locked line only showed the skin; its state must not have moved.
    EXPECT_EQ(GetData<DataUniversalActivity>()->rewardState[3], DataUniversalActivity::kLocked);

    EXPECT_EQ(player.TextOf("UIUniversalActivity/btnFreeEnter"), "贝壳浅滩");
    player.Tap("UIUniversalActivity/btnFreeEnter");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 3301);
    const int shells = CollectTheShells(player);
    // 28 + 12 = 40, so with fewer shells the last prize would stay locked and everything below
    // would fail for want of it. Hence an assertion that stops the test.
    ASSERT_GE(shells, 12);

    // Home again, the window opens by itself on the prize that the level won.
    AwaitProcedure(player, Procedure::kMain);
    AwaitWindow(player);
    const Ref<DataUniversalActivity> record = GetData<DataUniversalActivity>();
    EXPECT_EQ(record->collectedNum, 28 + shells);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 3006) << "an event's level is no step along the chapter";
    EXPECT_EQ(LevelHelper::GetChapterProgress(3), 5);
    // The first number counts the free entries used today and the second the video entries used.
    // One free entry was made, and two are allowed.
    EXPECT_THAT(record->remainActivityTimes, testing::ElementsAre(1, 0));
    EXPECT_EQ(player.TextOf(Line(3, "TextNum")), Format("{0}/40", 28 + shells));
    EXPECT_TRUE(player.IsShown(Line(3, "Reward/ClickGet")));
    EXPECT_TRUE(player.IsShown("UIUniversalActivity/btnFreeEnter")) << "one free entry is left today";

    // Coins are read just before the claim, so that whatever the level itself paid does not blur
    // the 500 of the prize.
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    Claim(player, 0, "金币");
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 500);
    EXPECT_TRUE(player.IsShown(Line(0, "Reward/HasGot")));
    player.Tap(Line(0, "Reward"));
    // A second pop-up would need time to appear, so its absence means something only after a wait.
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow("UIUniversalReward")) << "a prize is taken once";
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 500);

    Claim(player, 3, "晚霞小镇");
    EXPECT_TRUE(GetData<DataSkin>()->HasOwnSkin(102, true));
    EXPECT_TRUE(player.IsShown(Line(3, "Reward/HasGot")));
    player.Tap("UIUniversalActivity/btnClose");
    AwaitHome(player);

    // The skin is the player's to wear.
    EXPECT_TRUE(player.IsShown("UIHome/SkinRed"));
    player.TapWhenReady("UIHome/BtnSkin");
    player.TapWhenReady("UISelectSkin/ToggleMain");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 1/TxtName"), "晚霞小镇");
    player.Tap("UISelectSkin/Cell 1/ImgBg");
    player.Wait(0.4);
    player.Tap("UISelectSkin/BtnClose");
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UIHome/Skin2"));

    // What was claimed stays claimed.
    player.Restart();
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnUniversal");
    AwaitWindow(player);
    for (const int line : {0, 3}) EXPECT_TRUE(player.IsShown(Line(line, "Reward/HasGot"))) << line;
    for (const int line : {1, 2}) EXPECT_TRUE(player.IsShown(Line(line, "Reward/ClickGet"))) << line;
}

TEST(WeekendJourney, AWonPincerIsWornInTheLevel) {
    Player player({.now = kNow, .prepareSave = SaveInEvent(24)});
    AwaitProcedure(player, Procedure::kMain);
    AwaitWindow(player);
    Claim(player, 2, "鎏金夹");
    // It lasts from the event's end, so its expiry is years away.
    EXPECT_GT(GetData<DataSkin>()->GetSkinOutTime(202), TimeUtil::GetUnixTimeSeconds(kNow.AddDays(3650)));
    player.Tap("UIUniversalActivity/btnClose");
    AwaitHome(player);

    player.TapWhenReady("UIHome/BtnSkin");
    player.WaitFor("UISelectSkin/Cell 1");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UISelectSkin/Cell 1/TxtName"), "鎏金夹");
    player.Tap("UISelectSkin/Cell 1/ImgBg");
    player.Wait(0.4);
    player.Tap("UISelectSkin/BtnClose");
    player.Wait(0.5);

    player.TapWhenReady("UIHome/BtnUniversal");
    AwaitWindow(player);
    player.Tap("UIUniversalActivity/btnFreeEnter");
    AwaitProcedure(player, Procedure::kTown);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    // The procedure changes before the world has finished setting up; the pincer is read only once
    // the world reports itself initialized.
    player.WaitUntil([&] { return world && world->Initialized; }, "the level");
    // 202 is the skin's id and also its row in CfgDecoration. The world holds the entity that the
    // row names, so the two are compared through IdEntity.
    EXPECT_EQ(world->GetPincerId(), CfgDecoration::Get(202).IdEntity);
}

TEST(WeekendJourney, AfterTheFreeEntriesAVideoEntersAndThenNoneIsLeftUntilTheNextDay) {
    // 3 shells are short of the first threshold of 5, and "[2,0]" means both free entries are used
    // but no video entry yet.
    Player player({.now = kNow, .prepareSave = SaveInEvent(3, "[2,0]")});
    // With no free entry and no prize, it does not pop up.
    AwaitHome(player);
    // The home is given a second in which a pop-up could still come; checking at once would prove
    // little.
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow(kWindow));
    player.TapWhenReady("UIHome/BtnUniversal");
    AwaitWindow(player);
    EXPECT_FALSE(player.IsShown("UIUniversalActivity/btnFreeEnter"));
    EXPECT_FALSE(player.IsShown("UIUniversalActivity/textNoActiveTimes"));
    EXPECT_TRUE(player.IsShown(Line(0, "Reward/RewardDesc")));
    EXPECT_EQ(player.TextOf(Line(0, "Reward/RewardDesc")), "×500");
    EXPECT_EQ(player.Find(Line(2, "Reward/RewardDesc"))->Get<Text>()->GetText(), "") << "a skin has no amount";

    // A video skipped is no entry.
    player.Tap("UIUniversalActivity/btnADEnter");
    SkipVideo(player);
    player.Wait(0.5);
    // The failed video must leave the player at home with the entry unspent. The tip about it is
    // closed first, and then the same button has to work again.
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
    player.TapWhenReady("BtnFailedAdTipClosed");
    player.Wait(0.5);
    player.TapWhenReady("UIUniversalActivity/btnADEnter");
    WatchVideo(player);
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 3301);
    CollectTheShells(player);
    AwaitProcedure(player, Procedure::kMain);
    AwaitWindow(player);
    EXPECT_TRUE(player.IsShown("UIUniversalActivity/textNoActiveTimes"));
    EXPECT_FALSE(player.IsShown("UIUniversalActivity/btnADEnter"));
    // The index moves on after an entry: 0 played 3301, so 1 will play 3302, as the entry at the
    // end of this test confirms.
    EXPECT_EQ(GetData<DataUniversalActivity>()->levelIndex, 1) << "the next entry plays the other level";

    // Past the daily refresh the free entries are back, while the window is open.
    player.MoveClock(TimeSpan::FromDays(1));
    player.Wait(2);
    EXPECT_TRUE(player.IsShown("UIUniversalActivity/btnFreeEnter"));
    player.Tap("UIUniversalActivity/btnFreeEnter");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 3302);
}

TEST(WeekendJourney, WithNoServiceTheEntryOnlySaysSoUntilTheTextsCome) {
    constexpr StandIn::Service kWeb[] = {StandIn::Service::Time, StandIn::Service::GameService,
                                         StandIn::Service::RemoteTexts, StandIn::Service::Lottery,
                                         StandIn::Service::Environment};
    // The faults are set before the game starts, so that the first fetches at start-up fail too
    // and not just later ones.
    Player player({.now = kNow, .prepareSave = SaveInEvent(28), .beforeStart = [&] {
                       for (const StandIn::Service service : kWeb) StandIn::SetFault(service, StandIn::Fault::Fail);
                   }});
    AwaitHome(player);
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow(kWindow)) << "no pop-up without the event's text";
    player.Tap("UIHome/BtnUniversal");
    player.Wait(0.3);
    // The message is looked up by its key, so a change of its wording does not break the test.
    EXPECT_TRUE(player.Sees(UITools::GetLanguage("UISignIn_NoInternet")));
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow(kWindow));

    // The tap asked for the texts again; once they come, the next tap opens the event.
    for (const StandIn::Service service : kWeb) StandIn::SetFault(service, StandIn::Fault::None);
    player.Wait(2.5);
    player.Tap("UIHome/BtnUniversal");
    player.Wait(1);
    player.Tap("UIHome/BtnUniversal");
    AwaitWindow(player);
    // The count comes from the save, so it must have survived the time without services unchanged.
    EXPECT_EQ(player.TextOf(Line(3, "TextNum")), "28/40");
    EXPECT_EQ(player.Find("UIHome/UniversalIcon")->Get<UISprite>()->SpriteName(), "weekend_icon") << "the row's icon";
    EXPECT_EQ(player.TextOf("UIHome/BtnUniversal/Text"), "拾贝周末");
    EXPECT_GE(TakeErrors("服务器时间错误"), 1) << "the clock could not be asked either";
}

}  // namespace
}  // namespace tide
