#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "gallery/shot.h"
#include "platform/command_line.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_class.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

constexpr glm::ivec2 kPictureSize{720, 1280};

bool IsBlank(const Screenshot& picture) {
    constexpr int kPixelBytes = 3;
    return std::equal(picture.rgb.begin() + kPixelBytes, picture.rgb.end(), picture.rgb.begin());
}

/// The prefix of the shots that open a window which no other shot shows.
constexpr std::string_view kBarePrefix = "window-";
/// Where the bare windows are opened: late enough that every feature of the home is open.
constexpr int kLateLevel = 4001;

/// The names of the windows that some picture has shown.
using WindowNames = std::set<std::string, std::less<>>;

/// A picture is written whenever there is one, since it may show what went wrong.
bool Take(const std::function<void(Player&)>& arrange, PlayerOptions options, const std::filesystem::path& file,
          WindowNames& shown) {
    const LogWatch watch;
    try {
        Player player(options);
        Guarded("Arranging the shot", [&] { arrange(player); });
        if (WindowManager::Exists()) {
            for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows())
                shown.emplace(window->WindowName());
        }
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
    for (const WindowClass* window : WindowClass::All())
        names.push_back(fmt::format("{}{}", kBarePrefix, window->name));
    return names;
}

/// A window on its own, opened at home without data: what a window looks like that no feature's shot has shown.
void OpenBare(Player& player, std::string_view windowName) {
    AwaitHome(player);
    UITools::OpenWindow(windowName);
    player.Wait(0.6);
}

bool TakeNamed(const std::string& name, glm::ivec2 size, const std::filesystem::path& folder, WindowNames& shown) {
    const std::filesystem::path file = folder / (name + ".png");
    if (name.starts_with(kBarePrefix)) {
        const std::string windowName = name.substr(kBarePrefix.size());
        return Take([&](Player& player) { OpenBare(player, windowName); },
                    {.size = size, .prepareSave = SaveAtLevel(kLateLevel)}, file, shown);
    }
    const Shot& shot = Shots().at(name);
    PlayerOptions options = shot.options;
    options.size = size;
    return Take(shot.arrange, options, file, shown);
}

}  // namespace
}  // namespace tide

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    std::filesystem::path folder;
    std::vector<std::string> names;
    std::optional<glm::ivec2> size;

    CLI::App commandLine("Draws a picture of every screen of the game.", "gallery");
    commandLine.add_option("DIR", folder, "Where to put the pictures")->required();
    commandLine
        .add_option("NAME", names,
                    fmt::format("The shots to take; when none is named, every shot, then \"{}<class>\" for each "
                                "window that none of them has shown",
                                kBarePrefix))
        ->check(CLI::IsMember(AllNames()));
    AddSizeOption(commandLine, size, "The size of the screen");

    return RunProgram(commandLine, argc, argv, [&] {
        const glm::ivec2 pictureSize = size.value_or(kPictureSize);
        bool allWell = true;
        WindowNames shown;
        if (!names.empty()) {
            for (const std::string& name : names) allWell &= TakeNamed(name, pictureSize, folder, shown);
            return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        for (const auto& [name, shot] : Shots()) allWell &= TakeNamed(name, pictureSize, folder, shown);
        for (const WindowClass* window : WindowClass::All()) {
            if (shown.contains(window->name)) continue;
            allWell &= TakeNamed(fmt::format("{}{}", kBarePrefix, window->name), pictureSize, folder, shown);
        }
        return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
