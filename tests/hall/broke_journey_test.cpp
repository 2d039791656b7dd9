#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hall/data_exhibition_hall.h"
#include "platform/date_time.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/level_run.h"

// A player who has spent every coin can always earn again, without a video: energy, not coins, takes them into a level,
// and what they find there sells in the hall.
namespace tide {
namespace {

constexpr int kLateLevel = 3004;
constexpr int kStall = 1;

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

/// Late in the game, with no coin and no energy left, nothing in the warehouse and the first block's stalls standing
/// empty. The energy has just begun to come back.
void BrokeLateSave() {
    SaveAtLevel(kLateLevel)();
    const int now = static_cast<int>((PlayerOptions{}.now - DateTime::UnixEpoch()).TotalSeconds());
    Preferences::SetString("STORAGE_DATA_ENERGY", fmt::format(R"({{"Energy":0,"BeginRecoverTime":{}}})", now));
    Preferences::SetString("STORAGE_DATA_PLAYER", fmt::format(R"({{"Coins":0,"Exp":2000,"FunctionUnlockRecord":{}}})",
                                                              EveryFeatureAnnounced()));
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":2,"2":2,"3":2}})");
    Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{}})");
}

TEST(BrokeJourney, APlayerWithoutACoinEntersALevelByEnergyAndSellsItsFindsInTheHall) {
    Player player({.prepareSave = BrokeLateSave});
    AwaitHall(player);
    ASSERT_EQ(Coins(), 0);
    ASSERT_TRUE(GetData<DataFishMarket>()->GetStoreItems().empty());

    // The energy for the frontier level comes back within a bounded wait; the quick begin takes it and leaves the
    // coins alone.
    const int chance = CfgLevel::Get(kLateLevel).ChanceTaken;
    ASSERT_EQ(EnergyManager::Instance()->GetEnergy(), 0);
    player.WaitUntil([&] { return EnergyManager::Instance()->GetEnergy() >= chance; }, "the energy for a level",
                     chance * EnergyManager::Instance()->GetEnergyCD() + 5);
    const int energy = EnergyManager::Instance()->GetEnergy();
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), energy - chance);
    EXPECT_EQ(Coins(), 0);
    PassTheLevel(player, Packing::ByHand);
    AwaitHall(player);
    player.Wait(1);
    const std::int64_t afterLevel = Coins();

    // Its finds go on an empty stall, a customer buys, and the pile is collected.
    player.TapWhenReady("Booth_1/BoothClick");
    if (!player.IsShown("Booth_1/AddItemBtn")) player.TapWhenReady("Booth_1/BoothClick");
    player.TapWhenReady("Booth_1/AddItemBtn");
    player.WaitFor("UIOnshelf/CellA");
    player.Tap("UIOnshelf/CellA");
    player.Wait(0.5);
    ASSERT_TRUE(GetData<DataExhibitionHall>()->GetStallItems(kStall)) << "the level's finds went on the stall";
    player.WaitUntil([] { return GetData<DataExhibitionHall>()->GetStallCoinCount(kStall) > 0; }, "a sale", 120);
    const int pending = GetData<DataExhibitionHall>()->GetStallCoin(kStall);
    EXPECT_GT(pending, 0);
    player.TapWhenReady("Booth_1/PickCoin");
    EXPECT_EQ(Coins(), afterLevel + pending);
    EXPECT_GT(Coins(), 0);
}

}  // namespace
}  // namespace tide
