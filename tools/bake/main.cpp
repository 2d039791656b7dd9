#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/disk.h"

int main(int argc, char** argv) {
    tide::BakeFolders folders{.cache = tide::UserCacheFolder() / "tidemarket" / "bake"};
    CLI::App options("Turns the content folder into the bundles and the manifest that the game reads.");
    options.add_option("--source", folders.source, "The content folder")->required();
    options.add_option("--out", folders.out, "Where the bundles go")->required();
    options.add_option("--cache", folders.cache, "Where finished conversions are kept")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        const tide::BakeResult result = tide::BakeContent(folders);
        for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
        if (!result.mistakes.empty()) return 1;
        if (!result.wasCurrent) fmt::print("Baked {} assets\n", result.assetCount);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
