/*
 * Reads the folders from the command line, runs the bake on them and prints its mistakes to
 * stderr, one to a line. Any mistake makes the callback return 1, and a bake that was already
 * current prints nothing.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/disk.h"
#include "platform/command_line.h"

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // The cache folder is set before its option is added, so capture_default_str can show it in
    // the help.
    tide::BakeFolders folders{.cache = tide::UserCacheFolder() / "tidemarket" / "bake"};
    CLI::App options("Turns the content folder into the bundles and the manifest that the game reads.", "bake");
    options.add_option("--source", folders.source, "The content folder")->required();
    options.add_option("--out", folders.out, "Where the bundles go")->required();
    options.add_option("--cache", folders.cache, "Where finished conversions are kept")->capture_default_str();

    return tide::RunProgram(options, argc, argv, [&] {
        const tide::BakeResult result = tide::BakeContent(folders);
        for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
        if (!result.mistakes.empty()) return 1;
        if (!result.wasCurrent) fmt::print("Baked {} assets\n", result.assetCount);
        return 0;
    });
}
