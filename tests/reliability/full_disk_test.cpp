#include <csignal>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace tide {
namespace {

/// Longer than the player's record waits between writes.
constexpr double kWriteSeconds = 6;

/// While it lives, no file of the process grows past its first byte: as a full disk, to every write of the save.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 1, .rlim_max = m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

struct Stage {
    Stage() {
        AwaitHome(player);
        GetData<DataPlayer>()->AddCoins(500, "test");
        player.Wait(kWriteSeconds);
        saved = Coins();
    }

    /// Earns more while the disk is full, and answers the dialog that says so.
    void EarnOnAFullDisk(const FullDisk&) {
        GetData<DataPlayer>()->AddCoins(300, "test");
        player.Wait(kWriteSeconds);
        EXPECT_TRUE(Preferences::IsFailing());
        EXPECT_EQ(TakeErrors("Cannot save"), 1) << "once, however often it is tried";
        EXPECT_TRUE(player.Sees("磁盘已满"));
        player.TapWhenReady("BtnDlgOK");
        player.Wait(kWriteSeconds);
        EXPECT_FALSE(player.Sees("磁盘已满")) << "told once for the whole stretch";
    }

    Player player{{.prepareSave = SaveAtLevel(1004)}};
    std::int64_t saved = 0;
};

TEST(FullDisk, AGameThatQuitsOnAFullDiskKeepsAllThatWasSavedBefore) {
    Stage stage;
    std::optional<FullDisk> full;
    full.emplace();
    stage.EarnOnAFullDisk(*full);
    // It quits while the disk is still full, and is started again once there is room.
    stage.player.Restart({}, [&] { full.reset(); });
    AwaitHome(stage.player);
    EXPECT_FALSE(Preferences::SetAsideFile()) << "the save is whole";
    EXPECT_EQ(Coins(), stage.saved);
}

TEST(FullDisk, WhatWasEarnedMeanwhileIsSavedOnceThereIsRoomAgain) {
    Stage stage;
    {
        const FullDisk full;
        stage.EarnOnAFullDisk(full);
    }
    stage.player.Wait(0.5);
    EXPECT_FALSE(Preferences::IsFailing());
    EXPECT_TRUE(stage.player.Sees("补存好了"));
    stage.player.Restart();
    AwaitHome(stage.player);
    EXPECT_EQ(Coins(), stage.saved + 300);
}

}  // namespace
}  // namespace tide
