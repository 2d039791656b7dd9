/*
 * Uses the tool shop as a player does: opens it from the home, turns its pages, picks cells and
 * pays with coins or a video. The helpers find the window and its cells, and RareWeight shows from
 * the data whether a tool is really in force, apart from what the window says. Both tests set
 * their coins in the save, 1000 to afford the lamp and 100 to fall short of it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "market/shop/data_seatool_shop.h"
#include "market/shop/ui_seatool_shop.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kLens = 1;     // Timed, for a video, 10 minutes.
constexpr int kLamp = 2;     // Timed, 300 coins, 15 minutes, from book level 2.
constexpr int kCompass = 4;  // Locked until book level 5.
constexpr int kChart = 10;   // The tenth, on the second page, locked until book level 6.

/// Level 2006, where the shop opens, with the collection book at level 3.
std::function<void()> Save(std::int64_t coins) {
    // The coins are captured by value, because the returned function runs after this call has
    // ended.
    return [coins] {
        SaveAtLevel(2006)();
        // Doubled braces are fmt's way to write a literal one; the two single pairs take the coins
        // and the record of announced features. That record goes in without quotes, so it has to
        // be JSON itself.
        Preferences::SetString(
            "STORAGE_DATA_PLAYER",
            fmt::format(R"({{"Coins":{},"Exp":800,"FunctionUnlockRecord":{}}})", coins, EveryFeatureAnnounced()));
        Preferences::SetString("STORAGE_DATA_COLLECTION", R"({"collectionLevel":3})");
    };
}

Ref<UISeatoolShop> Shop() {
    return UITools::GetWindow<UISeatoolShop>();
}

float RareWeight() {
    return GetData<DataSeatoolShop>()->GetShopLogicValue(100, ShopItemLogic::SearchBeach);
}

void OpenShop(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/EntryGrocery");
    player.WaitFor("UISeatoolShop");
    player.Wait(0.5);
}

// A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
void TapCell(Player& player, int objectID) {
    const Ref<Node> cell = Shop()->FindCell(objectID);
    ASSERT_TRUE(cell) << objectID;
    player.Tap(cell->FindDescendant("objectInteract"));
}

TEST(ShopJourney, PagesLockedAndOpenToolsAndACoinToolThatCountsDown) {
    Player player({.prepareSave = Save(1000)});
    OpenShop(player);
    EXPECT_FALSE(player.IsShown("UISeatoolShop/BtnLeft"));
    player.Tap("UISeatoolShop/BtnRight");
    // Pages count from 0, so 1 is the second and last page, where the button to the right goes
    // away.
    EXPECT_EQ(Shop()->CurrentPage(), 1);
    EXPECT_TRUE(player.IsShown("UISeatoolShop/BtnLeft"));
    EXPECT_FALSE(player.IsShown("UISeatoolShop/BtnRight"));
    // Gives the page time to stop moving before a cell on it is tapped.
    player.Wait(1);
    TapCell(player, kChart);
    EXPECT_EQ(Shop()->CurrentObjectID(), kChart);
    EXPECT_EQ(player.TextOf("UISeatoolShop/LockConditionText"), "图鉴达到6级后解锁");
    EXPECT_FALSE(player.IsShown("UISeatoolShop/BtnFreeAD"));
    player.Tap("UISeatoolShop/BtnLeft");
    player.Wait(1);

    TapCell(player, kCompass);
    EXPECT_TRUE(player.IsShown("UISeatoolShop/LockCondition"));
    EXPECT_FALSE(player.IsShown("UISeatoolShop/BtnBuy"));
    // The lamp needs book level 2 and the save has level 3, so its price and allowance are shown
    // instead of a lock condition.
    TapCell(player, kLamp);
    EXPECT_EQ(player.TextOf("UISeatoolShop/TextItemName"), "头灯");
    EXPECT_EQ(player.TextOf("UISeatoolShop/TextDuration"), "每次持续15分钟");
    EXPECT_EQ(player.TextOf("UISeatoolShop/TextRemainTimes"), "今日剩余3/3次");
    EXPECT_EQ(player.TextOf("UISeatoolShop/centerTextCoin"), "300");

    EXPECT_EQ(RareWeight(), 100);
    player.Tap("UISeatoolShop/BtnBuy");
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 700);
    EXPECT_EQ(RareWeight(), 200) << "the lamp doubles the chance of rare finds";
    EXPECT_TRUE(player.IsShown("UISeatoolShop/TextInEffect"));
    EXPECT_FALSE(player.IsShown("UISeatoolShop/BtnBuy"));
    EXPECT_EQ(player.TextOf("UISeatoolShop/TextRemainTimes"), "今日剩余2/3次");
    player.Wait(1.5);
    // About a second and a half of the 15 minutes has gone, so the time starts with 00:14. The
    // seconds are left out, as they depend on the exact frame.
    const std::string shown = player.TextOf("UISeatoolShop/TextEffectTime");
    EXPECT_EQ(shown.substr(0, 5), "00:14");
    player.Wait(2);
    EXPECT_NE(player.TextOf("UISeatoolShop/TextEffectTime"), shown) << "the time left counts down";
    EXPECT_EQ(player.TextOf("UISeatoolShop/TextCoin"), "700");

    player.Restart();
    AwaitHome(player);
    EXPECT_EQ(RareWeight(), 200) << "the tool stays in force through a restart";
}

TEST(ShopJourney, AVideoToolStartsOnlyWhenTheVideoIsWatchedAndCoinsMustSuffice) {
    Player player({.prepareSave = Save(100)});
    OpenShop(player);
    // The lamp costs 300 and the player has 100: a message appears, no coins go and no tool
    // starts.
    TapCell(player, kLamp);
    player.Tap("UISeatoolShop/BtnBuy");
    EXPECT_TRUE(player.Sees("金币不足"));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 100);
    EXPECT_EQ(RareWeight(), 100);

    TapCell(player, kLens);
    player.Tap("UISeatoolShop/BtnFreeAD");
    SkipVideo(player);
    // A skipped video gives nothing and brings up a notice, which is closed before the second try.
    player.TapWhenReady("BtnFailedAdTipClosed");
    EXPECT_EQ(RareWeight(), 100);
    player.Tap("UISeatoolShop/BtnFreeAD");
    WatchVideo(player);
    EXPECT_EQ(RareWeight(), 150);
    EXPECT_TRUE(player.IsShown("UISeatoolShop/TextInEffect"));
    // The full ten minutes pass with the shop open, so the window must drop the running state and
    // offer the video again without being opened anew.
    player.Wait(600);
    EXPECT_EQ(RareWeight(), 100) << "ten minutes later the lens is spent";
    EXPECT_FALSE(player.IsShown("UISeatoolShop/TextInEffect"));
    EXPECT_TRUE(player.IsShown("UISeatoolShop/BtnFreeAD")) << "two more today";
}

}  // namespace
}  // namespace tide
