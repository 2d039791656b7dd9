#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace tide {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int inputs = 1000;
    /// Starts from a save deep into the last chapter, with money, in place of a new one.
    bool lateSave = false;
    /// Empty for a folder of its own, which goes at the end.
    std::filesystem::path saveFolder;
    /// Prints every input as it is made.
    bool trace = false;
    /// Where to draw the screen as it was when the run failed; empty for nowhere.
    std::filesystem::path pictureFile;
    /// Prints a line once each frame's changes are on disk: what a killed run can be held to.
    bool announceSaves = false;
};

struct MonkeyOutcome {
    /// Empty when all went well.
    std::string failure;
    /// The input during which it failed, counted from 1.
    int step = 0;
    /// How far it got: every window that was open after some input, and every level it played in.
    std::set<std::string> windowsSeen;
    std::set<int> levelsSeen;
};

/// Plays the real game with random input, mostly at the controls that are live, mixed with waits, pauses, restarts,
/// jumps of the clock both ways, skipped videos and failing services. One seed makes the same inputs and the same game
/// every time. It stops at the first logged error, negative balance or dead end: a state from which a bounded number of
/// inputs finds no way back to the home or a level.
MonkeyOutcome RunMonkey(const MonkeyOptions& options);

/// The run and the input in progress, for a report written while the process dies.
std::uint64_t CurrentSeed();
int CurrentStep();

/// The key under which a run leaves the number of its last input in the save, and so in every commit.
constexpr const char* kStepKey = "monkey.step";

}  // namespace tide
