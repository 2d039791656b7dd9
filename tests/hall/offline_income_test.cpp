/*
 * Checks the offer of coins for time spent away, in a running game whose clock the test moves.
 * AtLevel prepares the save, StayAway pauses, shifts the clock and resumes, and SettleAtHome
 * clears other pop-ups so that an offer could be seen. The kill test uses restarts instead, and
 * the last test looks at the piggy bank on the home.
 */
#include <gmock/gmock.h>

#include "app/boot_steps.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/scene.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/player.h"
#include "support/videos.h"

namespace tide {
namespace {

constexpr std::string_view kHallKey = "STORAGE_DATA_ExhibitionHall";
constexpr const char* kOffer = "UIOfflineIncome";
// The lowest level with an offer; the locked case below uses the level just before it.
constexpr int kUnlockedAt = 3007;
/// 0.3 coins for each of the 118 minutes past the first 5 and each of the player's 4 levels, rounded up from 141.6.
constexpr int kCoinsForTheAbsence = 142;

TimeSpan Absence() {
    return TimeSpan::FromMinutes(123);
}

/// A player of level 4, with no coins.
PlayerOptions AtLevel(int levelId) {
    return {.prepareSave = [levelId] {
        Preferences::SetInt(Boot::kFirstRunKey, 1);
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Exp":190})");
        // The outer braces are joined on outside Format, whose placeholders are braces too. Level
        // 3007 gives chapter 3.
        Preferences::SetString("STORAGE_DATA_LEVEL",
                               "{" + Format(R"("ChapterId":{0},"LevelId":{1})", levelId / 1000, levelId) + "}");
        MarkAllGuidesDone();
    }};
}

/// Until an offer would have come.
void SettleAtHome(Player& player) {
    player.WaitUntil([] { return Scene::Main().Name() == "Main"; }, "the home");
    player.Wait(2);
    // The weekend event, open by this level, pops up once a run over the home, and the fox event's tasks after it.
    for (double quiet = 0; quiet < 1.5; quiet += 0.25) {
        if (player.CanTap("UIUniversalActivity/btnClose")) {
            player.TapWhenReady("UIUniversalActivity/btnClose");
            // Closing a pop-up restarts the count, so the loop ends after about 1.5 seconds in
            // which none came.
            quiet = 0;
        }
        if (DismissFoxTasks(player)) quiet = 0;
        player.Wait(0.25);
    }
}

void StayAway(Player& player, TimeSpan away) {
    player.Pause();
    // The clock must move between pause and resume, because the pause records when the player
    // left.
    player.MoveClock(away);
    player.Resume();
    SettleAtHome(player);
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

TEST(OfflineIncomeTest, IsClaimedPlainOrDoubledAndForfeitedByASkippedVideo) {
    Player player(AtLevel(kUnlockedAt));
    SettleAtHome(player);
    EXPECT_FALSE(player.IsShown(kOffer));

    StayAway(player, Absence());
    EXPECT_EQ(player.TextOf("OffLineIncomeNum"), "+142");
    EXPECT_TRUE(player.Sees("0天2小时3分钟"));
    player.TapWhenReady("OfflineIncomeButton");
    EXPECT_EQ(Coins(), kCoinsForTheAbsence);

    StayAway(player, Absence());
    player.TapWhenReady("OfflineIncomeAddButton");
    WatchVideo(player);
    // The first claim paid 142 and the doubled one 284, together 426.
    EXPECT_EQ(Coins(), 3 * kCoinsForTheAbsence);

    StayAway(player, Absence());
    player.TapWhenReady("OfflineIncomeAddButton");
    SkipVideo(player);
    // A skipped video loses even the plain 142, and the offer does not come back.
    EXPECT_EQ(Coins(), 3 * kCoinsForTheAbsence);
    EXPECT_FALSE(player.IsShown(kOffer));
}

TEST(OfflineIncomeTest, AMarkIsOfferedOnceEvenIfTheGameIsThenKilled) {
    // A killed game hears of no pause, so its next start finds the record as it was during play.
    std::string recordWhenKilled;
    // The hook captures by reference because it runs at every start. The string is still empty for
    // the first two, which leaves the record alone; the third gets the record copied after the
    // claim.
    PlayerOptions options = AtLevel(kUnlockedAt);
    options.beforeStart = [&] {
        if (!recordWhenKilled.empty()) Preferences::SetString(kHallKey, recordWhenKilled);
    };
    Player player(options);
    SettleAtHome(player);
    player.Restart(Absence());
    SettleAtHome(player);
    player.TapWhenReady("OfflineIncomeButton");
    EXPECT_EQ(Coins(), kCoinsForTheAbsence);

    recordWhenKilled = Preferences::GetString(kHallKey);
    player.Restart(Absence());
    SettleAtHome(player);
    EXPECT_FALSE(player.IsShown(kOffer));
}

TEST(OfflineIncomeTest, NothingIsOfferedWhileLockedOrForTooShortAnAbsence) {
    // One level too early, exactly the 5 minutes that do not count, and a clock set back by 3
    // hours.
    const struct {
        int levelId;
        TimeSpan away;
    } cases[] = {
        {kUnlockedAt - 1, Absence()}, {kUnlockedAt, TimeSpan::FromMinutes(5)}, {kUnlockedAt, TimeSpan::FromHours(-3)}};
    for (const auto& [levelId, away] : cases) {
        Player player(AtLevel(levelId));
        SettleAtHome(player);
        StayAway(player, away);
        EXPECT_FALSE(player.IsShown(kOffer)) << levelId << " " << away.TotalMinutes();
    }
}

TEST(PiggyBankTest, ShowsNothingEarnedAndSaysSoWhenTapped) {
    PlayerOptions options = AtLevel(kUnlockedAt);
    // The old function is copied into the capture before the member is replaced, so the new one
    // can call it without calling itself.
    options.prepareSave = [prepare = options.prepareSave] {
        prepare();
        Preferences::SetString("STORAGE_DATA_PLAYER",
                               R"({"Exp":190,"FunctionUnlockRecord":)" + EveryFeatureAnnounced() + "}");
    };
    Player player(options);
    SettleAtHome(player);
    player.WaitFor("PiggyBank");
    EXPECT_EQ(player.TextOf("PiggyText"), "0");
    player.Tap("PiggyBank");
    EXPECT_TRUE(player.Sees("当前收益不足"));
    const std::int64_t coins = Coins();
    player.Wait(3);
    EXPECT_EQ(Coins(), coins) << "the bank never pays";
}

}  // namespace
}  // namespace tide
