#include <chrono>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "monkey/monkey.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "support/child_process.h"
#include "support/game.h"
#include "support/player.h"

namespace tide {
namespace {

using Words = std::vector<std::string>;

/// Kills in one run of the test; a long run by hand sets `TIDE_KILLS`.
constexpr int kKills = 12;

int Kills() {
    const char* count = std::getenv("TIDE_KILLS");
    return count ? std::atoi(count) : kKills;
}

/// The real programs, each on the save folder, away from the machine's display. Every other one is the game as a
/// player starts it, killed while it boots or idles; the others play it at random, and say which input is on disk.
ChildProcess StartPlaying(int round, const std::filesystem::path& save) {
    const std::filesystem::path programs = Files::ExecutableFolder();
    Words words{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    if (round % 2 == 0) {
        words.insert(words.end(), {programs / "tidemarket", "--size", "180x320", "--save-dir", save});
    } else {
        words.insert(words.end(), {programs / "monkey", "--seed", std::to_string(round), "--inputs", "1000000",
                                   "--save-dir", save, "--announce-saves"});
    }
    return ChildProcess(words);
}

/// The last input that the monkey said was on disk; 0 when it said none.
int LastSavedInput(const std::string& output) {
    static const std::regex kSaved("saved (\\d+)\n");
    int last = 0;
    for (auto match = std::sregex_iterator(output.begin(), output.end(), kSaved); match != std::sregex_iterator();
         ++match) {
        last = std::stoi((*match)[1]);
    }
    return last;
}

TEST(Kill, EveryStartAfterASigkillWorksWithNothingLostButTheLastFrames) {
    TempFolder save;
    RandomStream random(7);
    int lastSaved = 0;
    for (int round = 0; round < Kills(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round + 1));
        {
            ChildProcess game = StartPlaying(round, save.Path());
            std::this_thread::sleep_for(std::chrono::duration<double>(random.Range(0.2f, 4.0f)));
            game.Signal(SIGKILL);
            ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Output();
            // Each monkey counts its inputs from 1; the game on its own leaves the count as it was.
            if (round % 2 == 1) lastSaved = LastSavedInput(game.Output());
        }
        // The machine's clock, as the game's own start had; the monkey's runs from years before.
        Player player({.now = DateTime::Now(), .saveFolder = save.Path()});
        EXPECT_FALSE(Preferences::SetAsideFile()) << "the save was whole";
        EXPECT_GE(Preferences::GetInt(kStepKey), lastSaved) << "what was on disk stayed there";
        lastSaved = Preferences::GetInt(kStepKey);
        StartGame(player);
        const Ref<DataPlayer> record = GetData<DataPlayer>();
        EXPECT_GE(record->Coins, 0);
        EXPECT_GE(record->Diamond, 0);
        player.Wait(1);
    }
}

}  // namespace
}  // namespace tide
