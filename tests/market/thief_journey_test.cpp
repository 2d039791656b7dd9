/*
 * Follows thieves in the market from the first theft to the payment, in a hall whose stalls are
 * stocked by the save. A thief is caught by a tap on the walker or by a guard, and either way the
 * coins rise by the worth of the loot on confirming. The last two tests drive the banner window
 * directly, to check its timing when it is closed early or called before it has loaded.
 */
#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "hall/page/ui_hall_page.h"
#include "hall/thief/ui_thief_caught.h"
#include "hall/thief/ui_thief_tips.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "market/customers/market_manager.h"
#include "market/customers/market_npc.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/player.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kGuard = 1015;

/// Level 2008, where thieves come, with goods on the three stalls of block 1001.
std::function<void()> Save() {
    return [] {
        SaveAtLevel(2008)();
        // The features are recorded as announced along with the 50 coins that the payments are
        // added to.
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":50,"Exp":800,"FunctionUnlockRecord":{}}})", EveryFeatureAnnounced()));
        Preferences::SetString(
            "STORAGE_DATA_ExhibitionHall",
            R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
            R"("allStallItems":{"1":{"ItemId":1008014,"ItemNum":6},"2":{"ItemId":1008014,"ItemNum":6},)"
            R"("3":{"ItemId":1008014,"ItemNum":6}}})");
    };
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

// Waits first for a thief and then for loot in his hands. The stalls must hold goods, or the
// second wait cannot end well. The customer returned is shared, so it can still be read after he
// is caught.
MarketManager::Customer AThiefWhoHasStolen(Player& player) {
    AwaitHall(player);
    player.WaitUntil([] { return MarketManager::Instance()->HasAnyThief(); }, "a thief", 400);
    const auto thief = MarketManager::Instance()->GetCurrentThief();
    player.WaitUntil([&] { return !thief->StallItems.empty(); }, "a theft", 120);
    return thief;
}

TEST(ThiefJourney, ACaughtThiefPaysTheListValueOfHisLoot) {
    Player player({.prepareSave = Save()});
    const auto thief = AThiefWhoHasStolen(player);
    EXPECT_TRUE(player.IsShown("UIThiefTips/thiefleave"));
    EXPECT_TRUE(player.IsShown("UIThiefTips/thiefcoming"));
    const int worth = thief->GetStallItemsWealth();
    // With a worth of 0 the coin check below would pass even if nothing were paid.
    ASSERT_GT(worth, 0);

    const Ref<UIExhibitionNPC> walker = thief->UINpc;
    // The button sits on a marker that may appear later than the theft itself, so the tap waits
    // for it.
    player.WaitUntil([&] { return walker->GetNode().FindDescendant("ThiefPanel")->IsActive(); }, "the marker", 5);
    UITools::GetWindow<UIExhibitionHall>()->Page()->FocusTransform(walker->GetNode());
    player.Wait(0.3);
    player.Tap(walker->GetNode().FindDescendant("ThiefButton"));
    player.WaitFor("UIThiefCaught");
    EXPECT_EQ(player.TextOf("UIThiefCaught/pricenumber"), ToText(worth));
    // Read right before confirming, so that coins earned during the waits above do not count as
    // part of the payment.
    const std::int64_t coins = Coins();
    player.Tap("UIThiefCaught/confirm");
    EXPECT_EQ(Coins(), coins + worth);
    EXPECT_FALSE(player.IsShown("UIThiefCaught"));
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIThiefTips/thiefcoming")) << "no thief with loot is left";
}

TEST(ThiefJourney, AGuardPostedWhileAThiefWalksCatchesHim) {
    Player player({.prepareSave = Save()});
    const auto thief = AThiefWhoHasStolen(player);
    // Taken while the thief still walks with his loot, as the amount to compare the payment with.
    const int worth = thief->GetStallItemsWealth();
    GetData<DataWorker>()->ObtainWork(kGuard);
    // The guard takes his post only after the theft, so he has to notice a thief who is already
    // inside.
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kSecurityGuard, kGuard, true);
    player.WaitFor("UIThiefCaughtByCop");
    EXPECT_EQ(thief->ThiefResult, EThiefResult::CaughtByPolice);
    // The first panel is for a thief with loot, the second for one with empty hands.
    EXPECT_TRUE(player.IsShown("UIThiefCaughtByCop/panel1"));
    EXPECT_FALSE(player.IsShown("UIThiefCaughtByCop/panel2"));
    EXPECT_TRUE(player.IsShown("UIThiefTips/thiefcaught"));
    const std::int64_t coins = Coins();
    player.Tap("UIThiefCaughtByCop/confirm");
    EXPECT_EQ(Coins(), coins + worth);
    player.Wait(4.5);
    EXPECT_FALSE(player.IsShown("UIThiefTips/thiefcaught"));
}

TEST(ThiefJourney, AThiefCaughtEmptyHandedGetsThePanelThatPaysNothing) {
    Player player({.prepareSave = Save()});
    AwaitHome(player);
    // Made by hand and never sent into the market, so he has stolen nothing. The window must then
    // offer an exit instead of the panel that pays.
    auto thief = std::make_shared<MarketNPC>(990, 2, false);
    thief->NpcType = MarketNPC::ENPCType::Thief;
    UIThiefCaughtByCop::Open(thief);
    player.WaitFor("UIThiefCaughtByCop");
    EXPECT_FALSE(player.IsShown("UIThiefCaughtByCop/panel1"));
    const std::int64_t coins = Coins();
    player.Tap("UIThiefCaughtByCop/exitbutton");
    EXPECT_FALSE(player.IsShown("UIThiefCaughtByCop"));
    EXPECT_EQ(Coins(), coins);
}

TEST(ThiefJourney, BannersStartedCloseTogetherStopWhenTheOverlayCloses) {
    Player player({.prepareSave = Save()});
    AwaitHome(player);
    player.WaitFor("UIThiefTips", 5);
    const Ref<UIThiefTips> banners = UITools::GetWindow<UIThiefTips>();
    banners->RefreshForThiefSteal();
    player.Wait(1);
    // The second banner starts one second into the first. The check a second later makes sure that
    // the first one's run does not hide it.
    banners->RefreshForThiefSteal();
    player.Wait(1);
    EXPECT_TRUE(player.IsShown("UIThiefTips/thiefleave"));
    UITools::CloseWindow<UIThiefTips>();
    // An older banner routine left running would hide a destroyed banner here, which is a logged error.
    player.Wait(5);
    EXPECT_FALSE(UITools::GetWindow<UIThiefTips>());
}

TEST(ThiefJourney, AThiefWhoComesWhileTheBannersAreStillLoadingIsShownOnceTheyAreThere) {
    Player player({.prepareSave = Save()});
    AwaitHome(player);
    player.WaitFor("UIThiefTips", 5);
    UITools::CloseWindow<UIThiefTips>();
    // Lets a frame pass after closing, so that the window opens anew instead of being found still
    // there.
    player.Step();
    // In one frame: the banners open again, their layout is loaded once more, and the thief is told of at once.
    UITools::OpenWindow<UIThiefTips>();
    // If the layout were ready already, the calls below would not test the wait for it, so the
    // test stops here.
    ASSERT_FALSE(UITools::GetWindow<UIThiefTips>()->IsPrepare());
    // Both calls come before there is anything to show. The window has to remember them and show
    // the banner once its layout is there.
    UITools::GetWindow<UIThiefTips>()->RefreshForThiefComing();
    UITools::GetWindow<UIThiefTips>()->RefreshForThiefSteal();
    player.WaitFor("UIThiefTips/thiefleave", 5);
    // One second longer than a banner lasts, so a banner shown late must also have ended by
    // itself.
    player.Wait(UIThiefTips::kBannerSeconds + 1);
    EXPECT_FALSE(player.IsShown("UIThiefTips/thiefleave"));
}

}  // namespace
}  // namespace tide
