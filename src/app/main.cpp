/*
 * Binds the command line to the host's options and the starting scene, then builds and runs the
 * host in a callback, so that the options are read only after parsing.
 */
#include <string>

#include "engine/host.h"
#include "platform/command_line.h"
#include "platform/system.h"

// Only setting up the options can throw before RunProgram, and that is a fault in this file.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tide;

    HostOptions options;
    std::string scene = kBootScene;

    CLI::App commandLine("Tidemarket: comb the beach, sell the finds.", "tidemarket");
    commandLine.set_version_flag("--version", "tidemarket " + std::string(System::Version()));
    // CLI11 keeps references to these variables and writes to them while parsing, so they must
    // live until then. An option that is not given leaves its default in place.
    commandLine.add_option("--save-dir", options.saveFolder, "Where to keep the save")->type_name("DIR");
    commandLine.add_option("--content-dir", options.contentFolder, "Where the baked content is")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Settings over the shipped ones")->type_name("FILE");
    AddSizeOption(commandLine, options.size, "The size of the window");
    commandLine.add_flag("--gm", options.developerMode, "Switch the developer tools on");
    commandLine.add_option("--scene", scene, "The scene to start with")->type_name("NAME")->capture_default_str();

    return RunProgram(commandLine, argc, argv, [&] {
        System::QuitOnSignals();
        Host host(options);
        host.Start(scene);
        host.Run();
        return EXIT_SUCCESS;
    });
}
