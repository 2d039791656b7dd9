#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "gallery/shot.h"
#include "platform/command_line.h"
#include "support/log_watch.h"

namespace tide {
namespace {

constexpr glm::ivec2 kPictureSize{720, 1280};

bool IsBlank(const Screenshot& picture) {
    constexpr int kPixelBytes = 3;
    return std::equal(picture.rgb.begin() + kPixelBytes, picture.rgb.end(), picture.rgb.begin());
}

/// A picture is written whenever there is one, since it may show what went wrong.
bool Take(const Shot& shot, glm::ivec2 size, const std::filesystem::path& file) {
    const LogWatch watch;
    try {
        PlayerOptions options = shot.options;
        options.size = size;
        Player player(options);
        Guarded("Arranging the shot", [&] { shot.arrange(player); });
        const Screenshot picture = player.Picture();
        picture.SavePng(file);
        if (IsBlank(picture)) Log::Error("The picture is blank");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    fmt::print("{}{}\n", file.string(), watch.Errors().empty() ? "" : ": FAILED");
    return watch.Errors().empty();
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, shot] : Shots()) names.push_back(name);
    return names;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    using namespace tide;

    std::filesystem::path folder;
    std::vector<std::string> names;
    std::optional<glm::ivec2> size;

    CLI::App commandLine("Draws a picture of every screen of the game.", "gallery");
    commandLine.add_option("DIR", folder, "Where to put the pictures")->required();
    commandLine.add_option("NAME", names, "The shots to take; all when none is named")
        ->check(CLI::IsMember(AllNames()));
    AddSizeOption(commandLine, size, "The size of the screen");

    return RunProgram(commandLine, argc, argv, [&] {
        bool allWell = true;
        for (const std::string& name : names.empty() ? AllNames() : names) {
            allWell &= Take(Shots().at(name), size.value_or(kPictureSize), folder / (name + ".png"));
        }
        return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
