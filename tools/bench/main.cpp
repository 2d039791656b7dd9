/*
 * Runs the benchmark from the command line: it binds the flags to a BenchOptions, has Measure run
 * the chosen measurements, and prints the results as a table. Each row pairs a figure with the
 * goal it should stay at or below, and Print marks the rows that miss theirs. Frame and logic
 * costs are shown as ratios to the time of a quad fill, so those goals are multiples of that fill
 * rather than milliseconds. A missed goal only changes the printed row, while errors logged during
 * the run decide the exit code.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/frames.h"
#include "bench/measures.h"
#include "engine/core/guard.h"
#include "platform/command_line.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// One row of the printed table. The rows in main are filled by position, so the order of these
// fields matters. The decimals come last so that a row can leave them out and get 2.
struct Line {
    std::string name;
    double value = 0;
    // The highest value that still counts as reached. Zero or less means that the row has no goal.
    double goal = 0;
    std::string what;
    int decimals = 2;
};

// Prints a header and one row for each line. The widths in the header's format match those of the
// rows, so change both together.
void Print(const std::vector<Line>& lines) {
    fmt::print("{:<18} {:>10} {:>8}  {}\n", "line", "value", "to reach", "");
    for (const Line& line : lines) {
        // Lower is better, and a value equal to the goal passes. With a goal of 4, a value of 3.5
        // or 4 is reached and 4.5 gets "OUT", while a goal of 0 lets any value through.
        const bool reached = line.goal <= 0 || line.value <= line.goal;
        // The nested braces take the precision from the argument right after the value, so
        // line.decimals has to follow line.value.
        fmt::print("{:<18} {:>10.{}f} {:>8}  {}{}\n", line.name, line.value, line.decimals,
                   line.goal > 0 ? fmt::format("{:g}", line.goal) : "", reached ? "" : "OUT  ", line.what);
    }
}

}  // namespace
}  // namespace tide

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    // The options below are bound to these fields by reference, so the variables have to outlive
    // the parsing. Their initial values are also the defaults that the help text captures.
    BenchOptions options;
    std::optional<glm::ivec2> size;
    CLI::App commandLine("Measures how fast the game runs, against its goals.", "bench");
    commandLine.add_flag("--quick", options.quick, "A few frames of each measurement, to see that it works");
    commandLine.add_option("--frames", options.frames, "The frames of each measurement")->capture_default_str();
    // The names have to match the strings that Measure compares with, and a new phase has to be
    // added in both places. The check turns a misspelt name into a command line error instead of a
    // run that matches no phase.
    commandLine.add_option("--only", options.only, "Runs one measurement alone, for a profile")
        ->check(CLI::IsMember({"start", "fill", "hall", "replay", "logic", "level", "growth"}));
    commandLine.add_option("--walkers", options.walkers, "The walkers in the hall")->capture_default_str();
    commandLine.add_option("--many-walkers", options.manyWalkers, "The walkers for the growth of the logic")
        ->capture_default_str();
    commandLine.add_option("--level", options.levels, "The levels to measure; the busiest of each chapter when none");
    commandLine.add_flag("--draws", options.draws, "With --only replay: prints each draw call of the hall frame");
    commandLine.add_option("--picture", options.picture, "Writes the last measured hall frame to this PNG file");
    AddSizeOption(commandLine, size, "The size of the screen (540x960)");

    return RunProgram(commandLine, argc, argv, [&] {
        // Without a size on the command line, the default in BenchOptions stays.
        if (size) options.size = *size;
        // Created before Measure, so that it is already there when the measurements log something.
        const LogWatch watch;
        const Measures measures = Measure(options);

        // The yardstick for the frame and logic ratios. With a fill of 2 ms, a level frame of 7 ms
        // gives 3.5, within its goal of 4, and one of 9 ms gives 4.5, which is out.
        const double fill = measures.fill.Ms();
        // Two ratios use the hall instead of the fill. The growth divides the logic time of the
        // large crowd by that of the hall: by default that is 600 walkers against 60, so 0.5 ms
        // growing to 5.5 ms gives 11, within 12. The hitch divides the worst single frame or pause
        // by a whole hall frame.
        const std::vector<Line> lines{
            {"fill_ms", fill, 0,
             fmt::format("four blended, textured, full-window quads, after each measured frame ({:.2f} processor ms)",
                         measures.fill.CpuMs())},
            {"hall_frame_ratio", measures.hall.Whole() / fill, 3,
             fmt::format("a hall frame of {} walkers ({} within reach, at least {} on the screen), {:.2f} ms ({:.2f} "
                         "logic, {:.2f} drawing of {:.2f} processor ms, "
                         "{:.2f} on the game's thread, {:.2f} after hand-over)",
                         measures.lastWalkers.walking, measures.lastWalkers.inReach, measures.fewestOnScreen,
                         measures.hall.Whole(), measures.hall.Logic(), measures.hall.Draw(), measures.hall.DrawCpu(),
                         measures.hall.DrawMain(), measures.hall.HandedOver())},
            {"hall_replay_ratio", measures.hallReplay.Whole() / fill, 0,
             fmt::format("the last hall frame's {} draw calls handed to the driver again, with no game work: {:.2f} ms "
                         "of {:.2f} processor ms, {:.2f} on the game's thread, {:.2f} after hand-over",
                         measures.hallReplay.MostDrawCalls(), measures.hallReplay.Whole(),
                         measures.hallReplay.DrawCpu(), measures.hallReplay.DrawMain(),
                         measures.hallReplay.HandedOver())},
            {"level_frame_ratio", measures.level.Whole() / fill, 4,
             fmt::format("a frame of level {}, {:.2f} ms ({:.2f} logic, {:.2f} drawing of {:.2f} processor ms, "
                         "{:.2f} on the game's thread)",
                         measures.levelId, measures.level.Whole(), measures.level.Logic(), measures.level.Draw(),
                         measures.level.DrawCpu(), measures.level.DrawMain())},
            {"logic_ratio", measures.hall.Logic() / fill, 0.15, "a hall frame without drawing"},
            {"walker_growth", measures.manyWalkersLogic / measures.hall.Logic(), 12,
             fmt::format("logic {:.2f} ms at {} walkers", measures.manyWalkersLogic, options.manyWalkers)},
            {"hitch_ratio", measures.worstHitch / measures.hall.Whole(), 4,
             fmt::format("{:.2f} ms, {}", measures.worstHitch, measures.worstHitchWhat)},
            {"draw_calls", static_cast<double>(std::max(measures.hall.MostDrawCalls(), measures.level.MostDrawCalls())),
             60,
             fmt::format("the most in any measured frame: hall {} (median {}), level {} (median {})",
                         measures.hall.MostDrawCalls(), measures.hall.MedianDrawCalls(), measures.level.MostDrawCalls(),
                         measures.level.MedianDrawCalls()),
             0},
            {"peak_mb", measures.peakMb, 180, "resident, before the growth of the walkers", 0},
            {"start_s", measures.startSeconds, 5, "launch to the first accepted tap on the home"},
        };
        Print(lines);
        fmt::print("{}\n", MachineLoad());
        // The figures never fail the run; an error that the game logged on the way does.
        for (const std::string& error : watch.Errors()) fmt::print("logged: {}\n", error);
        return watch.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
