/*
 * Runs the bot through a new save from the command line and prints what each level cost. The
 * options are parsed first, then a Player and a Bot play inside a block of their own while a
 * Journal gathers the figures and a LogWatch the logged errors. The table is printed even after a
 * failed run, and the exit code tells of failure if the bot threw or anything was logged as an
 * error.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/command_line.h"
#include "playthrough/bot.h"
#include "playthrough/journal.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// Cuts off fractions and does not go over to hours: 125.9 gives 2:05 and 3725 gives 62:05.
std::string Minutes(double seconds) {
    return fmt::format("{}:{:02}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

void PrintTable(const Journal& journal) {
    fmt::print("{:>6} {:>8} {:>8} {:>8} {:>6} {:>6}  {}\n", "level", "play", "waiting", "coins", "videos", "rank",
               "waited for");
    LevelCost total;
    for (const LevelCost& level : journal.Levels()) {
        fmt::print("{:>6} {:>8} {:>8} {:>8} {:>6} {:>6}  {}\n", level.levelId, Minutes(level.playSeconds),
                   Minutes(level.waitSeconds), level.coins, level.videos, level.playerLevel, level.waitedFor);
        // Only times and videos are added up; the last row leaves coins blank and ends before the
        // rank.
        total.playSeconds += level.playSeconds;
        total.waitSeconds += level.waitSeconds;
        total.videos += level.videos;
    }
    fmt::print("{:>6} {:>8} {:>8} {:>8} {:>6}\n", "all", Minutes(total.playSeconds), Minutes(total.waitSeconds), "",
               total.videos);
    const std::vector<std::string> never = journal.NeverOpened();
    fmt::print("\nwindows never opened ({}):", never.size());
    for (const std::string& name : never) fmt::print(" {}", name);
    fmt::print("\n");
    for (const std::string& fault : journal.Faults()) fmt::print("fault: {}\n", fault);
}

}  // namespace
}  // namespace tide

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    BotOptions options;
    bool noVideos = false;
    std::optional<std::filesystem::path> shots;
    // Starts from the default in BotOptions, so leaving out --until keeps that level and the help
    // text can show it.
    int lastLevel = options.lastLevelId;

    CLI::App commandLine("Plays a new save to the end of the last level, through the screen alone.", "playthrough");
    commandLine.add_option("--seed", options.seed, "The seed of the game's generator")->required();
    commandLine.add_flag("--no-videos", noVideos, "Never watch a video");
    commandLine.add_option("--shots", shots, "Where to write a picture of each new screen");
    commandLine.add_option("--until", lastLevel, "The level whose pass ends the play")->capture_default_str();

    return RunProgram(commandLine, argc, argv, [&] {
        // Both values are copied here and not earlier, because they hold the user's choice only
        // once the command line has been parsed.
        options.videos = !noVideos;
        options.lastLevelId = lastLevel;
        Log::SetPrintLevel(LogLevel::Error);
        // Created before the player and read after it is gone, so errors logged while the player
        // starts up or shuts down count too.
        const LogWatch watch;
        Journal journal(shots);
        PlayerOptions playerOptions{.seed = options.seed};
        // Holds the journal by reference, so the journal must outlive the player; it is declared
        // outside the player's block for that.
        playerOptions.afterFrame = [&journal] { journal.AfterFrame(Player::kFrameSeconds); };
        int result = EXIT_SUCCESS;
        {
            Player player(playerOptions);
            Bot bot(player, journal, options);
            try {
                bot.Run();
            } catch (const std::exception& error) {
                // The error is kept as a result and not passed on, so the level in progress is
                // still closed and the table still printed.
                fmt::print(stderr, "playthrough: {}\n", error.what());
                result = EXIT_FAILURE;
            }
            journal.EndLevel(GetData<DataPlayer>()->Coins, GetData<DataPlayer>()->GetMainCityLevel());
        }
        PrintTable(journal);
        for (const std::string& error : watch.Errors()) fmt::print(stderr, "playthrough: logged: {}\n", error);
        // A run that reached its end still fails if an error was logged on the way.
        return watch.Errors().empty() ? result : EXIT_FAILURE;
    });
}
