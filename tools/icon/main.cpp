#include <filesystem>

#include "engine/scene/template.h"
#include "platform/command_line.h"
#include "support/player.h"

namespace tide {
namespace {

/// A canvas keeps to the middle of a screen wider than a tablet, so the icon is drawn on a tablet's screen, as wide
/// as its canvas, and cut out of its middle.
Screenshot DrawIcon(int side) {
    const glm::ivec2 screen{side, side * 4 / 3};
    Player player({.scene = "", .size = screen});
    Template::Parse(R"(<Canvas><With.CanvasScaler/>
                         <Image sprite="app_icon" anchor="center" size="1440 1440"/></Canvas>)")
        ->Instantiate();
    player.Wait(0.1);
    const Screenshot whole = player.Picture();
    constexpr int kPixelBytes = 3;
    const int rowBytes = side * kPixelBytes;
    const int top = (screen.y - side) / 2;
    Screenshot icon{.size = {side, side}};
    icon.rgb.assign(whole.rgb.begin() + top * rowBytes, whole.rgb.begin() + (top + side) * rowBytes);
    return icon;
}

}  // namespace
}  // namespace tide

/// Draws the game's icon from its picture in the content, for the desktop entry that `cmake --install` puts in place.
// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    std::filesystem::path file;
    int side = 256;
    CLI::App commandLine("Draws the game's icon as a PNG file.", "icon");
    commandLine.add_option("FILE", file, "Where to write it")->required();
    commandLine.add_option("--side", side, "Its width and height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 1024));

    return RunProgram(commandLine, argc, argv, [&] {
        DrawIcon(side).SavePng(file);
        return EXIT_SUCCESS;
    });
}
