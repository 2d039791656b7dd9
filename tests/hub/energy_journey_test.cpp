#include <gtest/gtest.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/energy/energy_manager.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "platform/date_time.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// Energy as a player meets it: spent on levels from the home, bought back by video, and come back while away.
namespace tide {
namespace {

constexpr int kLevel = 1004;

/// A save at that level with so much energy, whose recovery has just begun.
std::function<void()> SaveWithEnergy(int energy) {
    return [energy] {
        const auto now =
            static_cast<std::int64_t>((DateTime(2024, 6, 3, 10, 0, 0) - DateTime::UnixEpoch()).TotalSeconds());
        SaveAtLevel(kLevel)();
        Preferences::SetString("STORAGE_DATA_ENERGY",
                               Format(R"({{"Energy":{0},"BeginRecoverTime":{1}}})", energy, now));
    };
}

int Energy() {
    return EnergyManager::Instance()->GetEnergy();
}

TEST(EnergyJourney, LevelsSpendItAVideoBuysItBackAndItReturnsWhileTheGameIsClosed) {
    Player player({.prepareSave = SaveWithEnergy(3)});
    AwaitHome(player);
    const int left = 3 - CfgLevel::Get(kLevel).ChanceTaken;
    ASSERT_GT(left, 0);
    ASSERT_LT(left, CfgLevel::Get(kLevel).ChanceTaken) << "one level can be paid, but not two";

    // The first level is paid; leaving it with nothing found goes straight home.
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, kLevel) << "quick begin enters the frontier level";
    EXPECT_EQ(Energy(), left);
    player.TapWhenReady("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    bool packed = false;
    player.WaitUntil([&] {
        packed |= FsmManager::Instance()->CurrentNodeName() == Procedure::kPack;
        return FsmManager::Instance()->CurrentNodeName() == Procedure::kMain;
    });
    AwaitHome(player);
    EXPECT_FALSE(packed) << "no bag stage without finds";
    EXPECT_EQ(Energy(), left);
    // The hall takes taps again.
    player.TapWhenReady("Block_1001/UnlockButton");
    player.WaitFor("UIBuild");
    player.Tap("UIBuild/CloseBtn");
    player.Wait(0.5);

    // The second is short of energy: the energy window opens instead, and its video pays.
    player.TapWhenReady("UIHome/BtnQuickBegin");
    player.WaitFor("UIGainEnergy");
    EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kMain);
    const int limit = Constants().AdChanceLimit;
    EXPECT_EQ(player.TextOf("UIGainEnergy/TxtVideoLeftCount"), Format("今日剩余次数：{0}/{0}", limit));
    player.TapWhenReady("UIGainEnergy/BtnVideo");
    WatchVideo(player);
    EXPECT_EQ(Energy(), left + Constants().AdChance);
    EXPECT_TRUE(player.Sees(Format("体力+{0}", Constants().AdChance)));
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIGainEnergy"));

    // Opened again from the bar, it counts down to the next video and has one fewer.
    player.TapWhenReady("UIHome/Energy");
    player.WaitFor("UIGainEnergy/BtnVideoDisable");
    EXPECT_FALSE(player.IsShown("UIGainEnergy/BtnVideo"));
    EXPECT_TRUE(player.IsShown("UIGainEnergy/TxtVideoLeftTime"));
    EXPECT_EQ(player.TextOf("UIGainEnergy/TxtVideoLeftCount"), Format("今日剩余次数：{0}/{1}", limit - 1, limit));
    player.Tap("UIGainEnergy/BtnClose");
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow("UIGainEnergy"));

    // Three periods of recovery pass while the game is closed.
    const int bought = Energy();
    player.Restart(TimeSpan::FromSeconds(3 * Constants().RestoreTime + Constants().RestoreTime / 2.0));
    AwaitHome(player);
    EXPECT_EQ(Energy(), bought + 3);
}

}  // namespace
}  // namespace tide
