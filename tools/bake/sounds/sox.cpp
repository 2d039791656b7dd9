#include "bake/sounds/sox.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/disk.h"
#include "platform/files.h"
#include "platform/parse.h"

namespace tide {
namespace {

/// Leaves room for the overshoot of the lossy encoding.
constexpr double kHighestPeak = -1.5;

/// The first number after the label in the output of the "stats" effect.
double Figure(std::string_view statistics, std::string_view label) {
    const auto at = statistics.find(label);
    const auto figure = at == statistics.npos
                            ? std::nullopt
                            : ParseNumber<double>(SplitWords(statistics.substr(at + label.size())).at(0));
    if (!figure) throw std::runtime_error("the sound is silent");
    return *figure;
}

}  // namespace

std::string Sox::Run(std::string_view words) const {
    // The same noise on every run, and no output but errors.
    std::vector<std::string> arguments = {"sox", "-R", "-V1"};
    for (const std::string_view word : SplitWords(words)) arguments.emplace_back(word);
    try {
        return RunProgram(arguments, Folder());
    } catch (const std::runtime_error& error) {
        // The rest is a page of usage.
        throw std::runtime_error(std::string(Split(error.what(), '\n')[0]));
    }
}

std::string Sox::Encode(std::string_view file, Loudness measure, double decibels) const {
    // The meter needs a quarter of a second to settle, which is longer than a click.
    const bool average = measure == Loudness::Average;
    const std::string statistics = Run(fmt::format("{} -n {} stats", file, average ? "" : "pad 0.3 0.3"));
    const double level = Figure(statistics, average ? "RMS lev dB" : "RMS Pk dB");
    const double gain = std::min(decibels - level, kHighestPeak - Figure(statistics, "Pk lev dB"));
    Run(fmt::format("{} -C 4 result.ogg gain {:.2f}", file, gain));
    return Files::Read(Folder() / "result.ogg").value();
}

}  // namespace tide
