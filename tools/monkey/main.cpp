/*
 * Turns the command line into a series of seeded random play runs and stops at the first that
 * fails. Each run gets its own copy of the options, with its seed and kind of save filled in, and
 * hands back an outcome that is either printed as a summary or, on failure, printed with a command
 * to replay it and turned into a failing exit status. A crash never gets as far as an outcome, so
 * signal handlers read the current seed and input from the run's globals and print those instead.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "monkey/monkey.h"
#include "platform/command_line.h"
#include "platform/log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tide {
namespace {

/// Says which run and input was under way when the process dies, in calls that are safe inside a signal handler.
void TellOfDeath() {
    // The longest line, with a 20-digit seed and an 11-character step, takes 63 characters, so it
    // fits and the returned length is also the number of bytes to write. A longer text must keep
    // within the buffer.
    char line[128];
    const int length = std::snprintf(line, sizeof line, "monkey: died in seed %llu at input %d\n",
                                     static_cast<unsigned long long>(CurrentSeed()), CurrentStep());
    if (length > 0) [[maybe_unused]]
        const auto written = write(STDERR_FILENO, line, static_cast<size_t>(length));
}

void OnFatalSignal(int signal) {
    // The default action has to be back before the signal is raised again: the process then dies
    // of the same signal, which the parent sees in its status, rather than coming back here.
    TellOfDeath();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void ReportDeaths() {
    // SIGABRT also brings in failed asserts and exceptions that nobody catches.
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    // An error that AddressSanitizer finds itself can end the process without any of the signals
    // above.
    __sanitizer_set_death_callback(TellOfDeath);
#endif
}

}  // namespace
}  // namespace tide

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    MonkeyOptions options;
    int runs = 1;
    bool both = false;

    CLI::App commandLine("Plays the game with random input until something breaks.", "monkey");
    commandLine.add_option("--seed", options.seed, "The first run's seed; each next run takes the next")
        ->capture_default_str();
    commandLine.add_option("--inputs", options.inputs, "Inputs in each run")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--runs", runs, "How many seeds to play")->capture_default_str()->check(CLI::PositiveNumber);
    commandLine.add_flag("--late", options.lateSave, "Start from a save in the last chapter, not a new one");
    commandLine.add_flag("--both", both, "Play every seed from a new save and from a late one");
    commandLine.add_option("--save-dir", options.saveFolder, "Keep the save here, and play on from one left there")
        ->type_name("DIR");
    commandLine.add_option("--picture", options.pictureFile, "Draw the screen here as it was when a run failed")
        ->type_name("FILE");
    commandLine.add_flag("--trace", options.trace, "Print every input");
    commandLine.add_flag("--announce-saves", options.announceSaves, "Print a line once each input is saved");

    return RunProgram(commandLine, argc, argv, [&] {
        ReportDeaths();
        // The game warns of much that a random player provokes; the errors are what count.
        if (!options.trace) Log::SetPrintLevel(LogLevel::Error);
        const std::uint64_t first = options.seed;
        for (int run = 0; run < runs; ++run) {
            // With --both, --late makes no difference: --seed 7 --runs 2 --both plays 7 new, 7
            // late, 8 new, 8 late.
            const std::vector<bool> saves = both ? std::vector{false, true} : std::vector{options.lateSave};
            for (const bool late : saves) {
                MonkeyOptions one = options;
                one.seed = first + static_cast<std::uint64_t>(run);
                one.lateSave = late;
                const MonkeyOutcome outcome = RunMonkey(one);
                const std::string save = late ? "late" : "new";
                if (!outcome.failure.empty()) {
                    fmt::print(stderr, "monkey: seed {} ({} save) failed at input {}: {}\n", one.seed, save,
                               outcome.step, outcome.failure);
                    // The failing step becomes the input count, so a failure at input 400 replays
                    // with --inputs 400; the last input is followed by a search for a way back, so
                    // a failure in that search comes round too.
                    fmt::print(stderr, "replay: monkey --seed {} --inputs {}{} --trace\n", one.seed, outcome.step,
                               late ? " --late" : "");
                    return EXIT_FAILURE;
                }
                fmt::print("seed {} ({} save): {} inputs, all well; {} windows, levels {}\n", one.seed, save,
                           one.inputs, outcome.windowsSeen.size(), fmt::join(outcome.levelsSeen, " "));
                if (options.trace) fmt::print("windows seen: {}\n", fmt::join(outcome.windowsSeen, " "));
                // Piped output is buffered, and a later run that dies of a signal would take these
                // lines with it.
                std::fflush(stdout);
            }
        }
        return EXIT_SUCCESS;
    });
}
