#pragma once

#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/display.h"

// For the `main.cpp` of a program only: CLI11 is slow to compile.

namespace tide {

/// Adds "--size WxH".
inline void AddSizeOption(CLI::App& commandLine, std::optional<glm::ivec2>& size, const std::string& help) {
    const auto read = [&size](const std::string& text) {
        size = Display::ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a width and a height such as 540x960, not " + text);
    };
    commandLine.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

/// Reads the command line, runs the program and gives its exit code. Any failure is one line on the error stream.
inline int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
    constexpr int kBadUsage = 2;
    try {
        commandLine.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << commandLine.get_name() << ": " << error.what() << " (see --help)\n";
        return kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << commandLine.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tide
