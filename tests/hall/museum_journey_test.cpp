/*
 * Plays the museum through a running game: a test writes a save, starts a Player on it, centres
 * the hall on a stand and taps, then compares the screen with the hall's data. Tourists and finds
 * are replaced by direct calls to the data classes, while videos, guides and level entries go
 * through the support helpers. The save must be complete before the Player is constructed, because
 * the game reads it at the start. After most actions a short wait lets windows and tips catch up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/rect.h"
#include "framework/events/event_manager.h"
#include "hall/area/ui_exhibition_stand.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hall/museum/exhibition_manager.h"
#include "hall/museum/ui_exhibition_stand_detail.h"
#include "hall/museum/ui_exhibition_stand_wipe.h"
#include "hall/museum/ui_show_new_exhibits.h"
#include "hall/page/pinch_zoom.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hub/home/ui_home.h"
#include "level/chapters/ui_select_chapter.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/log_watch.h"
#include "support/sight.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The exhibit of stand 1. The save in kPearlOwned spells the same id out, so the two must change
// together.
constexpr int kPearl = 1900014;
// Coins that one payment at stand 1 is worth: 3 payments give 12, and 26 give 104.
constexpr int kPearlPrice = 4;

/// A save at level 3003, every feature announced, with these exhibits owned and this hall.
std::function<void()> Save(std::string exhibits, std::string hall) {
    // The strings are captured by copy because the function usually runs after Save has returned.
    return [=] {
        SaveAtLevel(3003)();
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":500,"Exp":800,"FunctionUnlockRecord":{}}})", EveryFeatureAnnounced()));
        // With an empty argument the key is not written, which stands for a player without
        // exhibits.
        if (!exhibits.empty()) Preferences::SetString("STORAGE_DATA_Exhibits", exhibits);
        // The extra hall fields come without braces and are joined on after a comma. An empty
        // argument leaves just the unlocked block, with no dangling comma to break the JSON.
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001])" + (hall.empty() ? "" : "," + hall) + "}");
    };
}

const std::string kPearlOwned = R"({"exhibits":[1900014]})";

Ref<DataExhibitionHall> Hall() {
    return GetData<DataExhibitionHall>();
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

Ref<UIExhibitionStand> Stand(Player& player, int id) {
    // The found node is dereferenced at once, so the hall must already be loaded.
    return Require<UIExhibitionStand>(*player.Find(fmt::format("Stand_{}", id)));
}

/// At home, with the hall centred on the stand.
void AtStand(Player& player, int id) {
    AwaitHall(player);
    // The hall is moved by the same message that other code can send, so no dragging is needed.
    // Without the wait, a tap could land while the content is still moving.
    SendMessage(DataExhibitionHall::FocusOnEvent{.areaID = id});
    player.Wait(1.5);
}

TEST(MuseumJourney, TouristsPayAtAGoodStandAndTheCoinsAreCollected) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1])")});
    AtStand(player, 1);
    EXPECT_TRUE(player.IsShown("Stand_1/Icon"));
    EXPECT_FALSE(player.IsShown("Stand_1/Coins"));

    // What a tourist's walker does when it stands at the stand.
    for (int i = 0; i < 3; ++i) Hall()->TouristPayMoney(1);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("Stand_1/Coins"));
    EXPECT_EQ(Stand(player, 1)->ShownCoinPiles(), 3);

    // Read after the payments, so the difference below is what the tap alone brings.
    const std::int64_t before = Coins();
    player.Tap("Stand_1/Coins");
    // Checked straight after the tap: the 3 × 4 coins are in the purse before the flying coins
    // have landed. The same sum is checked again a second later.
    EXPECT_EQ(Coins(), before + 3 * kPearlPrice);
    EXPECT_EQ(Hall()->GetExhibitionStandCoin(1), 0);
    EXPECT_FALSE(player.IsShown("Stand_1/Coins"));
    EXPECT_EQ(Stand(player, 1)->ShownCoinPiles(), 0);
    player.Wait(1);
    EXPECT_EQ(Coins(), before + 3 * kPearlPrice) << "the coins fly, but are paid once";
}

TEST(MuseumJourney, ManyPaymentsShowAtMostTheStandsPilesAndAllArePaid) {
    // The saved number counts payments, not coins. 25 payments show as 8 piles, and one more makes
    // the 26 that are paid below.
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1],"exhitionStandCoins":{"1":25})")});
    AtStand(player, 1);
    EXPECT_EQ(Stand(player, 1)->ShownCoinPiles(), 8);
    Hall()->TouristPayMoney(1);
    player.Wait(0.3);
    EXPECT_EQ(Stand(player, 1)->ShownCoinPiles(), 8) << "a full stand counts the payment without a pile";

    const std::int64_t before = Coins();
    player.Tap("Stand_1/Coins");
    EXPECT_EQ(Coins(), before + 26 * kPearlPrice);
}

TEST(MuseumJourney, AFoundExhibitUnlocksItsStandAndTheHomePopupFocusesIt) {
    // Neither an exhibit nor a stand is saved, so stand 1 starts locked.
    Player player({.prepareSave = Save("", "")});
    AwaitHall(player);
    EXPECT_FALSE(Hall()->AreaHaveUnlocked(1));

    // What a level does when the player takes the exhibit.
    GetData<DataExhibits>()->AddNewExhibits(kPearl);
    // The stand unlocks inside the call that adds the exhibit, before any window is opened.
    EXPECT_TRUE(Hall()->AreaHaveUnlocked(1));
    UITools::OpenWindow<UIHome>();  // as the home is shown again on the way back
    player.WaitFor("UIShowNewExhibits/BtnGo");
    EXPECT_TRUE(player.Sees("无价之宝\"夜明珠贝\"已经陈列至展览馆"));
    // The position is kept to show that the button moves the hall; the tap also has to close the
    // popup.
    const Vec2 before = UITools::GetWindow<UIExhibitionHall>()->Page()->Zoom()->Content().AnchoredPosition();
    player.Tap("UIShowNewExhibits/BtnGo");
    player.Wait(1.5);
    EXPECT_FALSE(UITools::GetWindow<UIShowNewExhibits>());
    EXPECT_NE(UITools::GetWindow<UIExhibitionHall>()->Page()->Zoom()->Content().AnchoredPosition(), before);
    EXPECT_TRUE(player.CanTap("Stand_1/Plinth")) << "the stand is brought on screen";
    EXPECT_TRUE(player.IsShown("Stand_1/Icon"));
}

TEST(MuseumJourney, AGoodStandOpensItsDetailWithTheSkillAndNoWayToTheLevel) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1])")});
    AtStand(player, 1);
    // What a tap on the plinth opens depends on the stand's state: the detail for an owned or
    // unowned exhibit, the wipe window once it has lapsed, and just a tip if the row holds no
    // exhibit.
    player.Tap("Stand_1/Plinth");
    player.WaitFor("UIExhibitionStandDetail/ItemName");
    EXPECT_EQ(player.TextOf("UIExhibitionStandDetail/ItemName"), "夜明珠贝");
    EXPECT_FALSE(player.IsShown("UIExhibitionStandDetail/GoToBtn"));
    EXPECT_NE(player.TextOf("UIExhibitionStandDetail/Tips"), "");
}

TEST(MuseumJourney, AnUnownedExhibitsDetailLeadsIntoItsLevelForCoins) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1])")});
    // The save owns stand 1's exhibit alone. The level named for stand 2 is 2-7, which a player at
    // 3003 has already passed, so it can be entered.
    AtStand(player, 2);
    player.Tap("Stand_2/Plinth");
    player.WaitFor("UIExhibitionStandDetail/GoToBtn");
    EXPECT_EQ(player.TextOf("UIExhibitionStandDetail/Tips"), "在关卡2-7有几率找到");
    const std::int64_t before = Coins();
    player.Tap("UIExhibitionStandDetail/GoToBtn");
    // The purse is compared after the level has been entered, and only for a decrease, so the test
    // does not depend on the price.
    AwaitProcedure(player, "NodeTown");
    EXPECT_LT(Coins(), before) << "the entry is paid";
}

TEST(MuseumJourney, AnUnreachedLevelIsOnlyNamed) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1])")});
    // The level of stand 10 lies ahead of 3003. The button is still shown, but it answers with a
    // tip and leaves the detail open.
    AtStand(player, 10);
    player.Tap("Stand_10/Plinth");
    player.WaitFor("UIExhibitionStandDetail/GoToBtn");
    player.Tap("UIExhibitionStandDetail/GoToBtn");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("还没走到那一关，先闯过前面的关卡吧"));
    EXPECT_TRUE(UITools::GetWindow<UIExhibitionStandDetail>());
}

TEST(MuseumJourney, ALapsedStandWithoutACuratorIsWipedByAVideo) {
    // The stand is saved as unlocked and lapsed at once, and no worker record is written, so there
    // is no curator to wipe it.
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1],"loseEfficacyAreaID":[1])")});
    AtStand(player, 1);
    EXPECT_TRUE(Stand(player, 1)->IsLossEffect());
    EXPECT_TRUE(player.IsShown("Stand_1/Dusty"));

    player.Tap("Stand_1/Plinth");
    player.WaitFor("UIExhibitionStandWipe/WipeADBtn");
    EXPECT_EQ(player.TextOf("UIExhibitionStandWipe/CountDownTime"), "没有管理员");
    // Without a curator the unable button takes the place of the free one, while the video stays
    // on offer.
    EXPECT_FALSE(player.IsShown("UIExhibitionStandWipe/WipeBtn"));
    player.Tap("UIExhibitionStandWipe/WipeUnableBtn");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("还没有展厅管理员"));
    // This list holds the stands in effect. The single unlocked stand has lapsed, so it is empty
    // until a wipe succeeds.
    EXPECT_TRUE(Hall()->GetEfficacyAreaID().empty()) << "the unable button wipes nothing";

    player.Tap("UIExhibitionStandWipe/WipeADBtn");
    WatchVideo(player);
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow<UIExhibitionStandWipe>());
    EXPECT_TRUE(Hall()->AreaIsEffect(1));
    EXPECT_FALSE(Stand(player, 1)->IsLossEffect());
    EXPECT_FALSE(player.IsShown("Stand_1/Dusty"));
    // Exact equality holds because the countdown does not run without a curator; it still has its
    // full value.
    EXPECT_EQ(ExhibitionManager::Instance()->GetCurrentCleanWorkerCD(), ExhibitionManager::cleanWorkerCD)
        << "a video's wipe leaves the curator's cooldown alone";
}

TEST(MuseumJourney, ASkippedVideoLeavesTheStandLapsed) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1],"loseEfficacyAreaID":[1])")});
    AtStand(player, 1);
    player.Tap("Stand_1/Plinth");
    player.WaitFor("UIExhibitionStandWipe/WipeADBtn");
    player.Tap("UIExhibitionStandWipe/WipeADBtn");
    // A skipped video gives no wipe, and the window stays open for another try.
    SkipVideo(player);
    player.Wait(0.5);
    EXPECT_FALSE(Hall()->AreaIsEffect(1));
    EXPECT_TRUE(UITools::GetWindow<UIExhibitionStandWipe>());
}

TEST(MuseumJourney, AStandWithoutAnExhibitAnswersWithItsLock) {
    Player player({.prepareSave = Save(kPearlOwned, R"("unlockedAreaID":[1])")});
    AtStand(player, 10);
    // A row that holds no exhibit, which the content does not have yet.
    CfgValuableitemTable& row = const_cast<CfgValuableitemTable&>(CfgValuableitem::Get(10));
    // The table row is changed in place, so its id is kept and put back at the end; otherwise
    // later users of the table could meet a stand without an exhibit.
    const int exhibit = row.ObjectId;
    row.ObjectId = -1;
    // The stand was drawn from the old row and has to be refreshed to show its lock.
    Stand(player, 10)->RefreshExhibitionStand();
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("Stand_10/Unable"));
    // The lock covers the whole plinth, up to its rim.
    const Box2 plinth = VisibleBox(*Target("Stand_10/Plinth").ShownNode()).value();
    // One unit inside the right edge at half height, where a lock smaller than the plinth would
    // miss the tap.
    player.Tap(Vec2(plinth.max.x - 1, plinth.Center().y));
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("这个展台还在布置中"));
    EXPECT_FALSE(UITools::GetWindow<UIExhibitionStandDetail>());
    row.ObjectId = exhibit;
}

TEST(MuseumJourney, AStandLapsesAndTheRestedCuratorWipesItFree) {
    Player player({.prepareSave = [] {
        // Save gives back a function, hence the second call. The worker record is added after it,
        // and the check below confirms that this worker counts as a curator.
        Save(R"({"exhibits":[1900014,1900024]})", R"("unlockedAreaID":[1,2])")();
        Preferences::SetString(
            "STORAGE_DATA_Worker",
            R"({"workers":{"1019":{"WorkerID":1019,"Level":1,"SkillLevel":1,"TargetBlock":-1003}}})");
    }});
    AtStand(player, 1);
    EXPECT_TRUE(ExhibitionManager::Instance()->IsObtainCleanWorker());
    // Either stand may lapse first, so the test waits for the number in effect to drop below 2.
    // The curator's rest runs out in the same time, which makes the free button available.
    player.WaitUntil([] { return Hall()->GetEfficacyAreaNum() < 2; }, "a stand to lapse", 620);
    const int lapsed = Hall()->AreaIsEffect(1) ? 2 : 1;
    // The lapsed stand may be off screen, so the hall is centred again before the tap.
    SendMessage(DataExhibitionHall::FocusOnEvent{.areaID = lapsed});
    player.Wait(1.5);
    const std::string stand = fmt::format("Stand_{}", lapsed);
    EXPECT_TRUE(player.IsShown(stand + "/Dusty"));

    player.Tap(stand + "/Plinth");
    player.WaitFor("UIExhibitionStandWipe/WipeBtn");
    EXPECT_FALSE(player.IsShown("UIExhibitionStandWipe/WipeUnableBtn"));
    player.Tap("UIExhibitionStandWipe/WipeBtn");
    player.Wait(0.5);
    EXPECT_TRUE(Hall()->AreaIsEffect(lapsed));
    EXPECT_FALSE(UITools::GetWindow<UIExhibitionStandWipe>());
    // About half a second has passed since the wipe, so the countdown must be within one second of
    // its full value.
    EXPECT_GT(ExhibitionManager::Instance()->GetCurrentCleanWorkerCD(), ExhibitionManager::cleanWorkerCD - 1)
        << "the wipe starts the curator's rest again";
}

TEST(MuseumJourney, TheWipeWindowCountsTheCuratorsRestDown) {
    Player player({.prepareSave = [] {
        // The stand is lapsed from the start and the curator's rest has just begun, so the window
        // opens with the unable button.
        Save(kPearlOwned, R"("unlockedAreaID":[1],"loseEfficacyAreaID":[1])")();
        Preferences::SetString(
            "STORAGE_DATA_Worker",
            R"({"workers":{"1019":{"WorkerID":1019,"Level":1,"SkillLevel":1,"TargetBlock":-1003}}})");
    }});
    AtStand(player, 1);
    player.Tap("Stand_1/Plinth");
    player.WaitFor("UIExhibitionStandWipe/WipeUnableBtn");
    player.Wait(0.2);
    // The text was written during the frame, a little before the rest is read.
    const auto textFor = [](float left) {
        // Seconds are cut to whole numbers: 97.4 left reads as 1 minute and 37 seconds.
        return fmt::format("{}分{}秒后可用", static_cast<int>(left) / 60, static_cast<int>(left) % 60);
    };
    const float left = ExhibitionManager::Instance()->GetCurrentCleanWorkerCD();
    // The label can be one frame older than the value. If the rest fell from just above 97 to just
    // below it in between, the label still says 37 seconds while the value gives 36, so both texts
    // are accepted.
    EXPECT_THAT(player.TextOf("UIExhibitionStandWipe/CountDownTime"),
                testing::AnyOf(textFor(left), textFor(left + static_cast<float>(Player::kFrameSeconds))));
    player.Tap("UIExhibitionStandWipe/WipeUnableBtn");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("还没到时间"));
    EXPECT_FALSE(Hall()->AreaIsEffect(1));

    // The limit of 110 leaves room for the full rest to run out, after which the free button
    // replaces the unable one.
    player.WaitFor("UIExhibitionStandWipe/WipeBtn", 110);
    EXPECT_LE(ExhibitionManager::Instance()->GetCurrentCleanWorkerCD(), 0);
    player.Tap("UIExhibitionStandWipe/WipeBtn");
    player.Wait(0.3);
    EXPECT_TRUE(Hall()->AreaIsEffect(1));
}

TEST(MuseumJourney, TheMuseumGuideEntersTheFirstExhibitsLevelFree) {
    Player player({.prepareSave = [] {
        Save("", "")();
        // Removing this guide's mark makes it due again, while the other guides stay as the save
        // left them.
        Preferences::Remove(NameOf(NewbieGuideType::UnlockExhibitionStand));
    }});
    AwaitHome(player);
    const std::int64_t coins = Coins();
    FollowGuide(player, NewbieGuideType::UnlockExhibitionStand);
    AwaitProcedure(player, "NodeTown");
    // The same kind of entry costs coins when a player makes it from a stand's detail.
    EXPECT_EQ(Coins(), coins) << "the guide's entry is free";
}

TEST(MuseumJourney, TheNewExhibitGuideGoesFromThePopupToTheStand) {
    Player player({.prepareSave = [] {
        Save("", "")();
        Preferences::Remove(NameOf(NewbieGuideType::ShowExhibition));
    }});
    AwaitHall(player);
    // The exhibit has to be added before the home opens, because the popup that the guide starts
    // from appears over the home.
    GetData<DataExhibits>()->AddNewExhibits(kPearl);
    UITools::OpenWindow<UIHome>();
    FollowGuide(player, NewbieGuideType::ShowExhibition);
    // The guide's last step has opened the detail of stand 1, with the popup closed on the way.
    player.WaitFor("UIExhibitionStandDetail/ItemName");
    EXPECT_EQ(player.TextOf("UIExhibitionStandDetail/ItemName"), "夜明珠贝");
    EXPECT_FALSE(UITools::GetWindow<UIShowNewExhibits>());
}

}  // namespace
}  // namespace tide
